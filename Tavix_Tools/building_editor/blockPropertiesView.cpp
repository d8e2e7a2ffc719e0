/*
 * Builds the block property panel as two sets of rows, one for a round block and one for a
 * rectangular block, and shows only the set that fits the model's current block. A field found in
 * both layouts gets one control per layout, kept in roundFields_ or rectFields_. Keystrokes go to
 * the model's type() and a committed entry to commit(), after which the panel refreshes. The
 * model's changed and typingTaken signals both lead to refresh(), which rewrites every control's
 * text and refusal from the model. The name writes at each keystroke and the ridge switch on each
 * click.
 */
#include "building_editor/blockPropertiesView.h"

#include "forms/images.h"
#include "forms/nameLineEdit.h"
#include "forms/numberLineEdit.h"
#include "forms/separator.h"
#include "platform/localization.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

namespace tavix {

namespace {

using Field = BlockPropertiesModel::Field;

// Gives each control the object name of its field, which the page and the tests look it up by; a
// value outside the switch gets an empty name.
QString fieldName(Field f)
{
    switch (f) {
    case Field::positionX: return QStringLiteral("positionX");
    case Field::positionY: return QStringLiteral("positionY");
    case Field::radius: return QStringLiteral("radius");
    case Field::length: return QStringLiteral("length");
    case Field::width: return QStringLiteral("width");
    case Field::height: return QStringLiteral("height");
    case Field::offsetW: return QStringLiteral("offsetW");
    case Field::offsetL1: return QStringLiteral("offsetL1");
    case Field::offsetL2: return QStringLiteral("offsetL2");
    case Field::gableHeight: return QStringLiteral("gableHeight");
    }
    return {};
}

// Lays the given fields side by side with no margins; the returned row widget becomes their parent
// through its layout.
QWidget* fieldRow(std::initializer_list<QLineEdit*> fields)
{
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    for (QLineEdit* f : fields)
        h->addWidget(f);
    return row;
}

// The roof sketch, scaled to the width the panel gives it.
class RoofPicture : public QLabel {
public:
    RoofPicture()
    {
        setObjectName(QStringLiteral("roofPicture"));
        setAlignment(Qt::AlignCenter);
        // A minimum width of 1 overrides the width the pixmap would ask for, so the layout can
        // still shrink the label after resizeEvent has set a wide sketch.
        setMinimumWidth(1);
    }
    bool hasHeightForWidth() const override { return true; }
    // The height keeps the sketch's 320 by 200 proportion: a width of 240 gives 240 * 200 / 320 =
    // 150, the same as sizeHint.
    int heightForWidth(int w) const override { return w * 200 / 320; }
    QSize sizeHint() const override { return {240, 150}; }

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QLabel::resizeEvent(e);
        // The sketch is drawn again at each resize at the label's current size, so it always fills
        // the space the layout gives it.
        setPixmap(imagePixmap(QStringLiteral("roof"), QSize(width(), height())));
    }
};

} // namespace

// The model is a child of this widget and goes away with it; the shared editor state reaches it as
// `selection`.
BlockPropertiesView::BlockPropertiesView(DocumentController& document, std::shared_ptr<BuildingBlock> block,
                                         BuildingBlockControlData& selection, bool disabled, QWidget* parent)
    : QWidget(parent)
    , model_(new BlockPropertiesModel(document, std::move(block), selection, disabled, this))
{
    setObjectName(QStringLiteral("blockProperties"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    box_ = new QGroupBox(systemLocalizedString("buildingEditor.blockProperties"));
    outer->addWidget(box_);
    // The stretch under the group box holds the box at its own height at the top of the panel.
    outer->addStretch(1);
    auto* content = new QVBoxLayout(box_);

    auto* nameLabel = new QLabel(systemLocalizedString("buildingEditor.blockName"));
    nameLabel->setAlignment(Qt::AlignHCenter);
    content->addWidget(nameLabel);
    name_ = nameLineEdit();
    name_->setObjectName(QStringLiteral("name"));
    name_->setReadOnly(model_->disabled());
    // textEdited comes only from the user's typing, not from setText, so refresh() writing the
    // name does not send it back into setName.
    connect(name_, &QLineEdit::textEdited, model_, &BlockPropertiesModel::setName);
    content->addWidget(name_);

    // A round block.
    round_ = new QWidget;
    round_->setObjectName(QStringLiteral("roundRows"));
    {
        auto* v = new QVBoxLayout(round_);
        v->setContentsMargins(0, 0, 0, 0);
        v->addWidget(labelRow(textKey("buildingEditor.blockPosition"), textKey("buildingEditor.blockPositionHelp")));
        // With roundLayout true these controls are kept in roundFields_; the rectangular rows
        // below build their own controls for the same fields.
        v->addWidget(fieldRow({numberField(Field::positionX, true), numberField(Field::positionY, true)}));
        // This label's key is its own Russian text: it reads right even where no table holds it.
        v->addWidget(labelRow(textKey("Радиус блока, в м"), textKey("buildingEditor.blockRadius")));
        v->addWidget(numberField(Field::radius, true));
        v->addWidget(labelRow(textKey("buildingEditor.blockHeight"), textKey("buildingEditor.blockHeightHelp")));
        v->addWidget(numberField(Field::height, true));
        v->addWidget(sunkenLine());
        auto* roofTitle = new QLabel(systemLocalizedString("buildingEditor.blockRoofProperties"));
        roofTitle->setAlignment(Qt::AlignHCenter);
        roofTitle->setContentsMargins(0, 0, 0, 10);
        v->addWidget(roofTitle);
        v->addWidget(
            labelRow(textKey("buildingEditor.blockRoofHeight"), textKey("buildingEditor.blockRoofHeightHelp")));
        v->addWidget(numberField(Field::gableHeight, true));
    }
    content->addWidget(round_);

    // A rectangular block.
    rect_ = new QWidget;
    rect_->setObjectName(QStringLiteral("rectRows"));
    {
        auto* v = new QVBoxLayout(rect_);
        v->setContentsMargins(0, 0, 0, 0);
        v->addWidget(labelRow(textKey("buildingEditor.blockPosition"), textKey("buildingEditor.blockPosRect")));
        v->addWidget(fieldRow({numberField(Field::positionX, false), numberField(Field::positionY, false)}));
        v->addWidget(labelRow(textKey("buildingEditor.blockLWH"), textKey("buildingEditor.blockLWHHelp")));
        v->addWidget(fieldRow(
            {numberField(Field::length, false), numberField(Field::width, false), numberField(Field::height, false)}));
        v->addWidget(sunkenLine());
        auto* roofTitle = new QLabel(systemLocalizedString("buildingEditor.blockRoofProperties"));
        roofTitle->setAlignment(Qt::AlignHCenter);
        v->addWidget(roofTitle);
        // Only the rectangular rows show the roof sketch and the ridge offsets.
        v->addWidget(new RoofPicture);
        auto* oll = new QLabel(systemLocalizedString("buildingEditor.blockRoofOLL"));
        oll->setAlignment(Qt::AlignHCenter);
        oll->setWordWrap(true);
        v->addWidget(oll);
        v->addWidget(fieldRow({numberField(Field::offsetW, false), numberField(Field::offsetL1, false),
                               numberField(Field::offsetL2, false)}));
        v->addWidget(
            labelRow(textKey("buildingEditor.blockRoofHeight"), textKey("buildingEditor.blockRoofHeightHelp")));
        v->addWidget(numberField(Field::gableHeight, false));
        v->addWidget(
            labelRow(textKey("buildingEditor.blockRoofOrient"), textKey("buildingEditor.blockRoofOrientHelp")));
        byWidth_ = new QCheckBox(systemLocalizedString("buildingEditor.blockRoofByWidth"));
        byWidth_->setObjectName(QStringLiteral("roofRotate90"));
        // A disabled panel greys the switch out, where the number fields turn read-only instead.
        byWidth_->setEnabled(!model_->disabled());
        // clicked comes only from the user, so refresh() setting the check does not call
        // setRoofRotate90 back.
        connect(byWidth_, &QCheckBox::clicked, model_, &BlockPropertiesModel::setRoofRotate90);
        auto* checkRow = new QHBoxLayout;
        checkRow->addStretch(1);
        checkRow->addWidget(byWidth_);
        checkRow->addStretch(1);
        v->addLayout(checkRow);
    }
    content->addWidget(rect_);

    // Reached when the model wrote an entry still being typed without its field ending it; every
    // control of both layouts drops its typing before the texts are rewritten.
    connect(model_, &BlockPropertiesModel::typingTaken, this, [this] {
        for (auto* fields : {&roundFields_, &rectFields_})
            for (const auto& [f, edit] : *fields)
                edit->dropTyping();
        refresh();
    });
    connect(model_, &BlockPropertiesModel::changed, this, &BlockPropertiesView::refresh);
    // The first refresh picks the layout and fills every control before the panel is shown.
    refresh();
}

// A centred label with a question-mark icon whose tooltip holds the help text; both keys are read
// as UTF-8 and looked up through systemLocalizedString.
QWidget* BlockPropertiesView::labelRow(const char* labelKey, const char* helpKey)
{
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->addStretch(1);
    h->addWidget(new QLabel(systemLocalizedString(QString::fromUtf8(labelKey))));
    auto* help = new QLabel;
    help->setObjectName(QStringLiteral("help"));
    help->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(16, 16));
    help->setToolTip(systemLocalizedString(QString::fromUtf8(helpKey)));
    h->addWidget(help);
    h->addStretch(1);
    return row;
}

NumberLineEdit* BlockPropertiesView::numberField(Field f, bool roundLayout)
{
    auto* edit = new NumberLineEdit;
    edit->setObjectName(fieldName(f));
    edit->setReadOnly(model_->disabled());
    // type() remembers the block shown at the first keystroke of an entry, so the later commit
    // writes to that block even after the panel has moved on.
    connect(edit, &NumberLineEdit::typed, model_, [this, f](const QString& text) { model_->type(f, text); });
    connect(edit, &NumberLineEdit::entered, this, [this, f](const QString& text) {
        // The reason commit() returns goes unused here; the control shows it through
        // model_->refusal() in refresh(). Without a block or while disabled commit() emits
        // nothing, so this refresh is what puts the held value back in the field.
        model_->commit(f, text);
        refresh();
    });
    (roundLayout ? roundFields_ : rectFields_)[f] = edit;
    return edit;
}

QLineEdit* BlockPropertiesView::field(Field f) const
{
    // The map of the layout in force: for a round block, length yields nullptr, and for a
    // rectangular one, radius does.
    const auto& fields = model_->isRound() ? roundFields_ : rectFields_;
    const auto it = fields.find(f);
    return it == fields.end() ? nullptr : it->second;
}

void BlockPropertiesView::refresh()
{
    const bool round = model_->isRound();
    round_->setVisible(round);
    rect_->setVisible(!round);
    // Writing a field's text while the user types in it would move the cursor: only what differs
    // is written.
    if (name_->text() != model_->name()) {
        const QSignalBlocker block(name_);
        name_->setText(model_->name());
    }
    for (auto* fields : {&roundFields_, &rectFields_})
        for (const auto& [f, edit] : *fields) {
            edit->showText(model_->text(f));
            edit->showRefusal(model_->refusal(f));
        }
    // The blocker keeps the switch's signals quiet while it mirrors the model.
    const QSignalBlocker block(byWidth_);
    byWidth_->setChecked(model_->roofRotate90());
}

} // namespace tavix
