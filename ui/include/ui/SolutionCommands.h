#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Solution.h"
#include "engine/WorksheetObserver.h"

class QAction;
class QPlainTextEdit;
class QPrinter;
class QTextDocument;
class QWidget;

namespace ui {

// The commands that hand on the last solution: to the clipboard as plain
// text and HTML, to the clipboard as a LaTeX fragment or a complete LaTeX
// document, and to the print preview.
// Their keys work wherever the focus is in the window; without a solution
// they are disabled, as the worksheet, which they watch, tells.
class SolutionCommands final : public QObject, public engine::WorksheetObserver {
    Q_OBJECT

public:
    using SolutionSource = std::function<const engine::Solution*()>;

    // The commands' keys belong to `window`; `source` gives the solution.
    // The commands are actions of `window`, named CopySolutionAction,
    // CopyLatexAction, CopyLatexDocumentAction and PrintSolutionAction.
    // The window adds them as an observer of the worksheet.
    SolutionCommands(QWidget& window, SolutionSource source);

    // Appends the commands to `widget`'s own context menu items, behind a
    // separator.
    void AddToActionsMenu(QWidget& widget);
    // Extends the pane's standard context menu with the commands.
    void AddToPaneMenu(QPlainTextEdit& pane);
    // Another command for the panes' menus, behind these.
    void AddPaneCommand(QAction* action) { paneCommands_.push_back(action); }
    // Enables the commands exactly when there is a solution.
    void SolutionChanged() override { Update(); }

    // The words the window writes around the solution's numbers.
    static engine::SolutionWords Words();
    // The document the print preview shows.
    static std::unique_ptr<QTextDocument> PrintDocument(const engine::Solution& solution);
    // Prints the solution on `printer`, A4, each page numbered when there
    // are more than one.
    static void Print(const engine::Solution& solution, QPrinter& printer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Update();
    void CopySolution();
    void CopyLatex();
    void CopyLatexDocument();
    void PrintSolution();
    void ShowPaneMenu(QPlainTextEdit& pane, const QPoint& position, const QPoint& globalPosition);

    QWidget& window_;
    SolutionSource source_;
    QAction* copySolution_ = nullptr;
    QAction* copyLatex_ = nullptr;
    QAction* copyLatexDocument_ = nullptr;
    QAction* printSolution_ = nullptr;
    std::vector<QAction*> paneCommands_;
};

}  // namespace ui
