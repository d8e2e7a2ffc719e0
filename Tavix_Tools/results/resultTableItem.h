#pragma once
// One item of a table of the result page as it is laid out: a title, a subtitle, a space or a row
// (resultDataTable.h).

#include "results/resultDataTable.h"

#include <QString>
#include <utility>
#include <vector>

namespace tavix {

// One item of an input-data or computed-value table, in the order the page lays them out.
struct ResultTableItem {
    enum class Kind {
        Title,    // in the title font
        Subtitle, // in the third-level title font
        Space,    // a flexible space of the default minimum length
        Row,
    };
    Kind kind;
    QString text;        // Title and Subtitle
    ResultDataTable row; // Row

    static ResultTableItem title(QString text) { return {Kind::Title, std::move(text), {}}; }
    static ResultTableItem subtitle(QString text) { return {Kind::Subtitle, std::move(text), {}}; }
    static ResultTableItem space() { return {Kind::Space, {}, {}}; }
    static ResultTableItem of(ResultDataTable row) { return {Kind::Row, {}, std::move(row)}; }
};
using ResultTableItems = std::vector<ResultTableItem>;

} // namespace tavix
