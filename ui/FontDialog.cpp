/*
 * Lets the user choose a font and a text colour in a modal dialog. Execute loads the last
 * confirmed choice into the controls, runs the dialog and reads them back into choice_ only when
 * it was accepted. Meanwhile a change in a box reaches UpdateSample, which reads the controls
 * through ChoiceShown, the same method that yields the final result, so the sample shows what OK
 * would store. CreateControls must run before ShowChoice, ChoiceShown or UpdateSample, because the
 * control pointers are null until then.
 */
#include "ui/FontDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/FormTexts.h"
#include "ui/Utf8Text.h"

namespace ui {
namespace {

struct NamedColour {
    const char* name;
    QColor colour;
};

const NamedColour kBasicColours[] = {
    {text::kColourBlack, QColor(0, 0, 0)},        {text::kColourMaroon, QColor(128, 0, 0)},
    {text::kColourGreen, QColor(0, 128, 0)},      {text::kColourOlive, QColor(128, 128, 0)},
    {text::kColourNavy, QColor(0, 0, 128)},       {text::kColourPurple, QColor(128, 0, 128)},
    {text::kColourTeal, QColor(0, 128, 128)},     {text::kColourGray, QColor(128, 128, 128)},
    {text::kColourSilver, QColor(192, 192, 192)}, {text::kColourRed, QColor(255, 0, 0)},
    {text::kColourLime, QColor(0, 255, 0)},       {text::kColourYellow, QColor(255, 255, 0)},
    {text::kColourBlue, QColor(0, 0, 255)},       {text::kColourFuchsia, QColor(255, 0, 255)},
    {text::kColourAqua, QColor(0, 255, 255)},     {text::kColourWhite, QColor(255, 255, 255)},
};

// Style names in the order of their index: bit 0 italic, bit 1 bold.
const char* const kStyles[] = {text::kStyleRegular, text::kStyleItalic, text::kStyleBold,
                               text::kStyleBoldItalic};

const int kSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// The size box counts in points; a font sized in pixels shows its nearest
// point size at the screen's resolution.
QString SizeText(const QFont& font) {
    // A font sized in pixels has no point size of its own, so QFontInfo works it out: at 96 dots
    // per inch 11 pixels are 11 * 72 / 96 = 8.25 points, shown as 8.
    if (font.pixelSize() > 0) return QString::number(qRound(QFontInfo(font).pointSizeF()));
    return QString::number(qRound(font.pointSizeF()));
}

QIcon Swatch(const QColor& colour) {
    QPixmap pixmap(16, 12);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

}  // namespace

FontDialog::FontDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(ToQString(text::kFontTitle));
    // The window's own font: 11 pixels, which the size box shows as 8 points.
    choice_.font = QFont(QStringLiteral("MS Sans Serif"));
    // setPixelSize leaves the font without a point size; SizeText and ChoiceShown tell the two
    // units apart by pixelSize() > 0.
    choice_.font.setPixelSize(11);
}

// The controls are built when the dialog is first shown: listing the
// installed faces takes time the window's start does not need to spend.
void FontDialog::CreateControls() {
    face_ = new QComboBox(this);
    face_->setObjectName(QStringLiteral("FaceBox"));
    face_->addItems(QFontDatabase::families());
    style_ = new QComboBox(this);
    style_->setObjectName(QStringLiteral("StyleBox"));
    for (const char* style : kStyles) style_->addItem(ToQString(style));
    size_ = new QComboBox(this);
    size_->setObjectName(QStringLiteral("SizeBox"));
    size_->setEditable(true);
    // The validator limits what is typed, but the box can still be empty in mid-edit, so
    // ChoiceShown handles that itself.
    size_->setValidator(new QIntValidator(1, 999, size_));
    for (int size : kSizes) size_->addItem(QString::number(size));

    auto* effects = new QGroupBox(ToQString(text::kFontEffects), this);
    strikeOut_ = new QCheckBox(ToQString(text::kFontStrikeOut), effects);
    strikeOut_->setObjectName(QStringLiteral("StrikeOutBox"));
    underline_ = new QCheckBox(ToQString(text::kFontUnderline), effects);
    underline_->setObjectName(QStringLiteral("UnderlineBox"));
    colour_ = new QComboBox(effects);
    colour_->setObjectName(QStringLiteral("ColourBox"));
    for (const NamedColour& entry : kBasicColours) {
        // The colour travels as the item's data, by which ShowChoice finds the entry and from
        // which ChoiceShown reads it; the name is only for display.
        colour_->addItem(Swatch(entry.colour), ToQString(entry.name), entry.colour);
    }
    auto* effectsLayout = new QVBoxLayout(effects);
    effectsLayout->addWidget(strikeOut_);
    effectsLayout->addWidget(underline_);
    effectsLayout->addWidget(new QLabel(ToQString(text::kFontColour), effects));
    effectsLayout->addWidget(colour_);

    auto* sampleBox = new QGroupBox(ToQString(text::kFontSample), this);
    sample_ = new QLabel(ToQString(text::kFontSampleText), sampleBox);
    sample_->setObjectName(QStringLiteral("Sample"));
    sample_->setAlignment(Qt::AlignCenter);
    sample_->setMinimumSize(180, 60);
    auto* sampleLayout = new QVBoxLayout(sampleBox);
    sampleLayout->addWidget(sample_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(ToQString(text::kFontOk));
    buttons->button(QDialogButtonBox::Cancel)->setText(ToQString(text::kFontCancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(ToQString(text::kFontFace), this), 0, 0);
    layout->addWidget(new QLabel(ToQString(text::kFontStyle), this), 0, 1);
    layout->addWidget(new QLabel(ToQString(text::kFontSize), this), 0, 2);
    layout->addWidget(face_, 1, 0);
    layout->addWidget(style_, 1, 1);
    layout->addWidget(size_, 1, 2);
    layout->addWidget(effects, 2, 0);
    layout->addWidget(sampleBox, 2, 1, 1, 2);
    layout->addWidget(buttons, 3, 0, 1, 3);

    // Connected last: filling an empty box already changes its index, and UpdateSample would then
    // use controls that do not exist yet.
    for (QComboBox* box : {face_, style_, size_, colour_}) {
        connect(box, &QComboBox::currentIndexChanged, this, &FontDialog::UpdateSample);
    }
    // A size typed by hand changes the text but need not change the index.
    connect(size_, &QComboBox::editTextChanged, this, &FontDialog::UpdateSample);
    for (QCheckBox* box : {strikeOut_, underline_}) {
        connect(box, &QCheckBox::toggled, this, &FontDialog::UpdateSample);
    }
}

bool FontDialog::Execute() {
    if (face_ == nullptr) CreateControls();
    // Reloading each time drops whatever a cancelled run left in the controls.
    ShowChoice(choice_);
    if (exec() != QDialog::Accepted) return false;
    choice_ = ChoiceShown();
    return true;
}

void FontDialog::ShowChoice(const FontChoice& choice) {
    const QString family = choice.font.family();
    // The face box is not editable, so setCurrentText can select only a listed name. A family that
    // is not installed is added, else another face would stay selected and be confirmed.
    if (face_->findText(family) < 0) face_->addItem(family);
    face_->setCurrentText(family);
    style_->setCurrentIndex((choice.font.italic() ? 1 : 0) + (choice.font.bold() ? 2 : 0));
    // Set before the box, since the change of its text runs ChoiceShown, which compares against
    // sizeShown_.
    sizeShown_ = SizeText(choice.font);
    size_->setCurrentText(sizeShown_);
    strikeOut_->setChecked(choice.font.strikeOut());
    underline_->setChecked(choice.font.underline());
    const int colour = colour_->findData(choice.colour);
    if (colour < 0) colour_->addItem(Swatch(choice.colour), choice.colour.name(), choice.colour);
    colour_->setCurrentIndex(colour_->findData(choice.colour));
    // The setters above signal only real changes, so the sample is refreshed here in any case.
    UpdateSample();
}

FontChoice FontDialog::ChoiceShown() const {
    FontChoice choice;
    choice.font = QFont(face_->currentText());
    const int size = size_->currentText().toInt();
    // Retyping the opening size counts as untouched: with "8" shown for 11 pixels, going to 10 and
    // back to 8 gives 11 pixels again. An empty box converts to 0 and also keeps the old size.
    if (size_->currentText() == sizeShown_ || size <= 0) {
        // The size as it was, in its own unit: an untouched 11-pixel font
        // stays 11 pixels rather than becoming 8 points (10.67 pixels).
        if (choice_.font.pixelSize() > 0) {
            choice.font.setPixelSize(choice_.font.pixelSize());
        } else {
            choice.font.setPointSizeF(choice_.font.pointSizeF());
        }
    } else {
        choice.font.setPointSize(size);
    }
    // Index 3 has both bits set and gives bold italic; ShowChoice builds the index the same way, 1
    // + 2.
    choice.font.setItalic((style_->currentIndex() & 1) != 0);
    choice.font.setBold((style_->currentIndex() & 2) != 0);
    choice.font.setStrikeOut(strikeOut_->isChecked());
    choice.font.setUnderline(underline_->isChecked());
    choice.colour = colour_->currentData().value<QColor>();
    return choice;
}

void FontDialog::UpdateSample() {
    const FontChoice choice = ChoiceShown();
    sample_->setFont(choice.font);
    QPalette palette = sample_->palette();
    // WindowText is the role a label draws its text with.
    palette.setColor(QPalette::WindowText, choice.colour);
    sample_->setPalette(palette);
}

}  // namespace ui
