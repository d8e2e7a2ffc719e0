#pragma once
// The rules of the block property panel: which rows it shows (a round block's or a rectangular
// block's), the texts of its number fields and what a committed entry writes. Every entry is an
// edit of the block through the document, which tells it once (the plan, the 3D view and the panel
// follow that); a committed number that differs from the value held also renews the editor state's
// someId. The name is written at every keystroke and renews nothing. An entry is written to the block shown when its
// typing began, also when the panel is about to show another block. No field takes text that is no number, an empty
// text or a number of metres beyond the largest length, and only the positions and the ridge offsets take a number
// below zero; the field says why.

#include "platform/numberFieldFormatter.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <map>
#include <memory>
#include <optional>

namespace tavix {

class BuildingBlock;
class BuildingBlockControlData;
class DocumentController;

class BlockPropertiesModel : public QObject {
    Q_OBJECT
public:
    enum class Field { positionX, positionY, radius, length, width, height, offsetW, offsetL1, offsetL2, gableHeight };

    // `disabled`: every input is read-only (the LPS layout editor shows the panel so).
    BlockPropertiesModel(DocumentController& document, std::shared_ptr<BuildingBlock> block,
                         BuildingBlockControlData& state, bool disabled = false, QObject* parent = nullptr);

    const std::shared_ptr<BuildingBlock>& block() const { return block_; }
    // The page shows the panel for another block.
    void setBlock(std::shared_ptr<BuildingBlock> block);
    bool disabled() const { return disabled_; }

    // The rows of a round block (radius above 0, strictly); else those of a rectangular block.
    bool isRound() const;

    QString name() const;
    void setName(const QString& name);

    // The field's value as shown: at most three fraction digits, the system's decimal separator,
    // no grouping.
    QString text(Field field) const;
    double value(Field field) const;
    // The user typed in a field; the first keystroke of an entry holds the block shown now.
    void type(Field field, const QString& text);
    // A committed entry, written to the block its typing began on. An entry the field does not take
    // changes nothing (the field shows the value held again) and the reason is returned. A value
    // that differs from the one held is written and renews someId; the roof height first sets the
    // roof's type (flat for 0, else gabled on a rectangular block and a cone on a round one).
    // Nothing while disabled.
    std::optional<QString> commit(Field field, const QString& text);
    // Writes an entry still being typed to its block; nothing without one.
    void finishTyping();
    // Why the field's last entry was refused; empty once the user types in it again, an entry of it
    // is taken, the value it kept changes by another road (a block moved on the plan), or the panel
    // shows another block.
    QString refusal(Field field) const;

    bool roofRotate90() const;
    void setRoofRotate90(bool on);

    // The formatter of the number fields.
    static NumberFieldFormatter formatter();

signals:
    void changed();
    // An entry still being typed was written without its field ending it: the field drops its
    // typing.
    void typingTaken();

private:
    struct Typing {
        std::shared_ptr<BuildingBlock> block;
        Field field;
        QString text;
    };
    void write(BuildingBlock& block, Field field, double v);

    DocumentController& document_;
    std::shared_ptr<BuildingBlock> block_;
    QPointer<BuildingBlockControlData> state_;
    bool disabled_;
    std::optional<Typing> typing_;
    struct Refusal {
        QString reason;
        double kept; // the value held when the entry was refused
    };
    std::map<Field, Refusal> refusals_; // of the block shown
};

} // namespace tavix
