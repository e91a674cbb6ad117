// The window at a scale factor of 2 (QT_SCALE_FACTOR=2, set by CTest): the
// icons are painted at device resolution rather than scaled up from their
// logical size, the window's parts do not overlap and their captions are not
// cut off, and a screenshot of the worked example is saved for the eye
// (<build>/screenshots/window-scale-2.png).

#include <QDir>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "WindowTest.h"
#include "WorkedExample.h"
#include "ui/Icons.h"

#ifndef SCREENSHOT_DIR
#define SCREENSHOT_DIR "screenshots"
#endif

namespace {

constexpr qreal kScale = 2.0;

QImage Premultiplied(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A widget as it paints itself, in device pixels.
QImage Grab(QWidget* widget) {
    QImage image = Premultiplied(widget->grab().toImage());
    image.setDevicePixelRatio(widget->devicePixelRatio());
    return image;
}

// The icon painted directly at `side` device pixels.
QImage Painted(const QIcon& icon, int side, QIcon::Mode mode = QIcon::Normal) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, image.rect(), Qt::AlignCenter, mode);
    return image;
}

// The icon painted at its logical size and scaled up to device pixels, as a
// bitmap icon would be: pixel by pixel or smoothly.
QList<QImage> ScaledUp(const QIcon& icon, int logicalSide, QIcon::Mode mode = QIcon::Normal) {
    const int side = static_cast<int>(logicalSide * kScale);
    const QImage small = Painted(icon, logicalSide, mode);
    return {small.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation),
            small.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)};
}

int ChannelDifference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

// The largest channel difference between two images of one size.
int LargestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            largest = std::max(largest, ChannelDifference(a.pixel(x, y), b.pixel(x, y)));
        }
    }
    return largest;
}

// How closely `shown` holds `icon` drawn over `background` (both device
// pixels, premultiplied): the largest channel difference at the best offset.
int BestMatch(const QImage& shown, const QImage& background, const QImage& icon) {
    int best = std::numeric_limits<int>::max();
    for (int top = 0; top + icon.height() <= shown.height(); ++top) {
        for (int left = 0; left + icon.width() <= shown.width(); ++left) {
            int largest = 0;
            for (int y = 0; y < icon.height() && largest < best; ++y) {
                for (int x = 0; x < icon.width() && largest < best; ++x) {
                    const QRgb source = icon.pixel(x, y);
                    const QRgb under = background.pixel(left + x, top + y);
                    const int keep = 255 - qAlpha(source);
                    const auto over = [&](int s, int u) { return s + (u * keep + 127) / 255; };
                    const QRgb composed = qRgba(
                        over(qRed(source), qRed(under)), over(qGreen(source), qGreen(under)),
                        over(qBlue(source), qBlue(under)), over(qAlpha(source), qAlpha(under)));
                    largest = std::max(largest,
                                       ChannelDifference(composed, shown.pixel(left + x, top + y)));
                }
            }
            best = std::min(best, largest);
        }
    }
    return best;
}

// The bounding box of the pixels where two grabs of one widget differ, in the
// widget's logical coordinates (rounded outwards).
QRect DifferenceBox(const QImage& a, const QImage& b) {
    int left = a.width(), top = a.height(), right = -1, bottom = -1;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (ChannelDifference(a.pixel(x, y), b.pixel(x, y)) <= 8) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    const qreal ratio = a.devicePixelRatio();
    return QRect(QPoint(static_cast<int>(left / ratio), static_cast<int>(top / ratio)),
                 QPoint(static_cast<int>(right / ratio), static_cast<int>(bottom / ratio)));
}

// What a caption's text paints on its widget: the grab with the text against
// the grab without it.
template <typename Widget>
QRect CaptionInk(Widget* widget) {
    const QString text = widget->text();
    const QImage with = Grab(widget);
    widget->setText(QString());
    const QImage without = Grab(widget);
    widget->setText(text);
    return DifferenceBox(with, without);
}

QString Describe(const QWidget* widget, const QRect& rect) {
    return QStringLiteral("%1 (%2,%3 %4x%5)")
        .arg(widget->objectName())
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

}  // namespace

class ScaleTest : public window_test::WindowTest {
    Q_OBJECT

public:
    using WindowTest::WindowTest;

private slots:
    void windowIsAtScaleTwo();
    void randomFillIcon_data();
    void randomFillIcon();
    void programIcons_data();
    void programIcons();
    void captionsFitTheirControls();
    void partsDoNotOverlap();
    void screenshotOfTheWorkedExample();
};

void ScaleTest::windowIsAtScaleTwo() {
    QVERIFY2(qFuzzyCompare(Form().devicePixelRatio(), kScale),
             "run with QT_SCALE_FACTOR=2 in the environment");
    // Logical geometry is the design's at any scale.
    QCOMPARE(Form().frameGeometry().size(), QSize(1117, 521));
    QCOMPARE(RandomFillButton().size(), QSize(25, 25));
    QCOMPARE(RandomFillButton().iconSize(), QSize(18, 18));
}

void ScaleTest::randomFillIcon_data() {
    QTest::addColumn<bool>("enabled");
    QTest::addRow("green") << true;
    QTest::addRow("grey when disabled") << false;
}

void ScaleTest::randomFillIcon() {
    QFETCH(bool, enabled);
    QPushButton* button = &RandomFillButton();
    button->setEnabled(enabled);
    const QIcon icon = button->icon();
    const QIcon drawing = ui::WalkingFigureIcon();
    const QIcon::Mode mode = enabled ? QIcon::Normal : QIcon::Disabled;

    const QImage shown = Grab(button);
    QCOMPARE(shown.size(), QSize(50, 50));
    button->setIcon(QIcon());
    const QImage background = Grab(button);
    button->setIcon(icon);
    button->setEnabled(true);

    // The figure's pixels are its drawing at 36 x 36, not its 18 x 18 picture
    // scaled up, pixel by pixel or smoothly: those lack the finer detail.
    const int directMatch = BestMatch(shown, background, Painted(drawing, 36, mode));
    qInfo("largest difference from the 36 px drawing: %d", directMatch);
    QVERIFY2(directMatch <= 2, qPrintable(QString::number(directMatch)));
    for (const QImage& scaledUp : ScaledUp(drawing, 18, mode)) {
        const int scaledUpMatch = BestMatch(shown, background, scaledUp);
        qInfo("largest difference from the 18 px picture scaled up: %d", scaledUpMatch);
        QVERIFY2(scaledUpMatch >= 40, qPrintable(QString::number(scaledUpMatch)));
    }
}

void ScaleTest::programIcons_data() {
    QTest::addColumn<bool>("window");
    QTest::addColumn<int>("side");
    QTest::addRow("window: life ring") << true << 32;
    QTest::addRow("program: determinant sign") << false << 32;
    QTest::addRow("program, small") << false << 16;
}

void ScaleTest::programIcons() {
    QFETCH(bool, window);
    QFETCH(int, side);
    const QIcon icon = window ? Form().windowIcon() : QGuiApplication::windowIcon();
    const QIcon drawing = window ? ui::LifeRingIcon() : ui::DeterminantSignIcon();
    // What the platform asks for at scale 2: the logical size at ratio 2.
    const QPixmap pixmap = icon.pixmap(QSize(side, side), kScale);
    QCOMPARE(pixmap.devicePixelRatio(), kScale);
    QCOMPARE(pixmap.size(), QSize(side, side) * 2);
    const QImage shown = Premultiplied(pixmap.toImage());
    QCOMPARE(LargestDifference(shown, Painted(drawing, 2 * side)), 0);
    for (const QImage& scaledUp : ScaledUp(drawing, side)) {
        QVERIFY(LargestDifference(shown, scaledUp) >= 40);
    }
}

void ScaleTest::captionsFitTheirControls() {
    // Text metrics differ between scales (no hinting at scale 2): each
    // caption must still lie wholly inside its control.
    for (QLabel* label : Panel().findChildren<QLabel*>()) {
        const QRect ink = CaptionInk(label);
        QVERIFY2(!ink.isEmpty(), qPrintable(label->objectName()));
        QVERIFY2(label->rect().contains(ink) && ink.right() < label->width() - 1,
                 qPrintable(Describe(label, ink)));
        QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->objectName()));
    }
    for (QPushButton* button : Panel().findChildren<QPushButton*>()) {
        if (button->text().trimmed().isEmpty()) continue;
        const QRect ink = CaptionInk(button);
        // Clear of the button's bevel on every side.
        QVERIFY2(button->rect().adjusted(3, 3, -3, -3).contains(ink),
                 qPrintable(Describe(button, ink)));
    }
}

void ScaleTest::partsDoNotOverlap() {
    // The part each widget paints: a label only its text (its box may reach
    // into a neighbour), every other control its whole rectangle.
    struct Part {
        QWidget* widget;
        QRect rect;
    };
    QList<Part> parts;
    for (QObject* child : Panel().children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget == nullptr || !widget->isVisible()) continue;
        QRect rect = widget->geometry();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            rect = CaptionInk(label).translated(widget->pos());
        }
        QVERIFY2(Panel().rect().contains(rect), qPrintable(Describe(widget, rect)));
        parts.append({widget, rect});
    }
    // Every part but the hidden spinner.
    QCOMPARE(parts.size(), 19);

    // The row buttons are the grid's row headers: they lie on its fixed
    // column, inside its border, and on nothing else.
    const QRect grid = Grid().geometry();
    const int border = ui::MatrixGrid::kBorder;
    const QRect fixedColumn(grid.left() + border, grid.top() + border, ui::MatrixGrid::kCellWidth,
                            grid.height() - 2 * border);
    const auto isRowButton = [](const QWidget* widget) {
        auto* button = qobject_cast<const QPushButton*>(widget);
        return button != nullptr && button->text() == QStringLiteral("=>");
    };
    for (qsizetype i = 0; i < parts.size(); ++i) {
        for (qsizetype j = i + 1; j < parts.size(); ++j) {
            const Part& a = parts[i];
            const Part& b = parts[j];
            if (!a.rect.intersects(b.rect)) continue;
            const Part& other = a.widget == &Grid() ? b : a;
            const bool headerOnGrid = (a.widget == &Grid() || b.widget == &Grid()) &&
                                      isRowButton(other.widget) && fixedColumn.contains(other.rect);
            QVERIFY2(headerOnGrid,
                     qPrintable(Describe(a.widget, a.rect) + QStringLiteral(" overlaps ") +
                                Describe(b.widget, b.rect)));
        }
    }
    // The menu bar sits above the client area, which holds the panel.
    QVERIFY(!MenuBar().geometry().intersects(ClientArea().geometry()));
    QVERIFY(ClientArea().rect().contains(Panel().geometry()));
}

void ScaleTest::screenshotOfTheWorkedExample() {
    TypeMatrix(worked_example::Matrix());
    ComputeAlongRowsOneAndTwo();
    QCOMPARE(PaneText(&AnswerPane()), worked_example::kAnswer);

    const QPixmap screenshot = Form().grab();
    QCOMPARE(screenshot.devicePixelRatio(), kScale);
    QCOMPARE(screenshot.size(), Form().size() * 2);
    const QString folder = QStringLiteral(SCREENSHOT_DIR);
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/window-scale-2.png");
    QVERIFY2(screenshot.save(file, "PNG"), qPrintable(file));
    qInfo("screenshot: %s", qPrintable(file));
}

WINDOW_TEST_MAIN(ScaleTest)
#include "ScaleTest.moc"
