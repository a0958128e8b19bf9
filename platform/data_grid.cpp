/*
 * Builds a table out of text nodes, with the headers fixed above a scroll pane. Columns must be
 * set before rows, since `set_rows` lays out its cells by them and `set_columns` leaves existing
 * rows alone.
 */
#include "platform/data_grid.h"

namespace quorvel {

DataGrid::DataGrid(std::string name, Style style)
    : Node(std::move(name)),
      style_(std::move(style)),
      headers_(add("headers")),
      rows_(
          add<ScrollPane>("rows", "content", style_.width, style_.height - style_.row_height, style_.thumb)) {
    rows_.position.y = style_.row_height;
}

void DataGrid::set_columns(std::vector<Column> columns) {
    columns_ = std::move(columns);
    headers_.remove_children();
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        headers_.add<Text>(columns_[i].field, cell_box(i), style_.header_text, columns_[i].header);
    }
}

void DataGrid::set_rows(const std::vector<Row>& rows) {
    rows_.content().remove_children();
    for (std::size_t n = 0; n < rows.size(); ++n) {
        Node& row = rows_.content().add(std::to_string(n));
        row.position.y = style_.row_height * n;
        // Numbers start at 0, so the second and fourth rows are striped.
        if (n % 2 == 1) row.drawing = style_.stripe;
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            // Each row needs an entry for every column's field, or `at` throws.
            row.add<Text>(columns_[i].field, cell_box(i), style_.cell_text, rows[n].at(columns_[i].field));
        }
    }
    rows_.set_content_height(style_.row_height * rows.size());
}

Rect DataGrid::cell_box(std::size_t column) const {
    // A width of 600 over four columns gives 150 each, so column 2 starts at 300.
    const double width = style_.width / columns_.size();
    return {width * column, 0, width, style_.row_height};
}

}  // namespace quorvel
