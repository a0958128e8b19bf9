#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scroll_pane.h"
#include "platform/text.h"

namespace quorvel {

/// A table of texts in equal columns: a row of headers over rows that scroll.
class DataGrid : public Node {
public:
    struct Style {
        double width = 0;
        double height = 0;
        double row_height = 0;
        TextStyle header_text;
        TextStyle cell_text;
        Drawing stripe;  ///< behind every other row
        Drawing thumb;
    };
    struct Column {
        std::string header;
        std::string field;
    };
    using Row = std::map<std::string, std::string>;  ///< text by field

    DataGrid(std::string name, Style style);

    void set_columns(std::vector<Column> columns);

    /// Row n becomes the child "rows.content.<n>", with a text named for each field.
    void set_rows(const std::vector<Row>& rows);

private:
    Rect cell_box(std::size_t column) const;

    Style style_;
    std::vector<Column> columns_;
    Node& headers_;
    ScrollPane& rows_;
};

}  // namespace quorvel
