/*
 * Sets a text in its box and draws it as glyph runs. The constructor takes the characters to show,
 * has fit break them into lines at 64 pixels to the em and find a scale, then gives each line a
 * transform into the pixels of the box; draw only replays these. The lines live in the QTextLayout
 * and each break_lines on it replaces them, so they must be read before the next. fingerprint_of
 * hashes the same bytes that are shown, so a change past the cut counts as none.
 */
#include "host/painting/lettering.h"

#include <QFontMetricsF>
#include <QHashFunctions>
#include <QTextLayout>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <string_view>

namespace quorvel::host {
namespace {

// Fonts come in whole sizes only, so lines are set at this one and scaled afterwards.
constexpr int em = 64;
constexpr double line_pitch = 1.25 * em;
constexpr QMarginsF room_for_ink{0.15 * em, 1.05 * em, 0.15 * em, 0.3 * em};  // around the baseline
constexpr double unlimited_width = 1e6;
constexpr QChar bullet{0x25CF};  // the one that the editor shows
constexpr QChar ellipsis{0x2026};

struct Block {
    int line_count = 0;
    double width = 0;
    double scale = 1;

    // One line is 64 high, three are 64 + 2 * 80 = 224.
    double height() const { return em + line_pitch * (line_count - 1); }
};

// More than this could not be read in any box, and a server must not be able to stall a frame with it.
std::string_view shown_bytes(const Text& text) {
    constexpr double area_per_byte = 24;
    const double room = text.style.wraps ? text.box.width * text.box.height / area_per_byte : 0;
    // Counts bytes, not characters. A wrapping box of 300 by 100 gets up to 30000 / 24 = 1250, and
    // a text that does not wrap gets the least, 400.
    return std::string_view(text.text).substr(0, static_cast<std::size_t>(std::clamp(room, 400.0, 4096.0)));
}

bool is_masked(const Text& text) {
    const auto* input = dynamic_cast<const TextInput*>(&text);
    return input != nullptr && input->masked;
}

QString shown_characters(const Text& text) {
    const std::string_view bytes = shown_bytes(text);
    QString characters = QString::fromUtf8(bytes.data(), std::ssize(bytes));
    if (is_masked(text)) return characters.fill(bullet);
    for (QChar& character : characters) {
        // Must come before the test below, which would turn the line break, itself a control
        // character, into a space.
        if (character == '\n') character = QChar::LineSeparator;
        if (character.category() == QChar::Other_Control) character = ' ';
    }
    return characters;
}

Block break_lines(QTextLayout& layout, double width, double scale) {
    Block block{.scale = scale};
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        block.width = std::max(block.width, line.naturalTextWidth());
        ++block.line_count;
    }
    layout.endLayout();
    return block;
}

// Smaller letters make both fewer and lower lines, hence the root.
Block wrap_to_fit(QTextLayout& layout, Rect box, double scale, double least_scale) {
    constexpr double least_shrinking = 0.97;
    for (;;) {
        const Block block = break_lines(layout, std::min(box.width / scale, unlimited_width), scale);
        const double room = box.height / (block.height() * scale);
        if (room >= 1 || scale <= least_scale) return block;
        // Room of 0.25 halves the scale. With room of 0.98 the root is 0.99, so 0.97 is taken
        // instead, which keeps the loop from creeping through tiny steps.
        scale = std::max(least_scale, scale * std::min(std::sqrt(room), least_shrinking));
    }
}

double fitting_scale(const Block& block, Rect box) {
    // A blank text has no width, hence the 1.0 against a division by zero.
    return std::min({block.scale, box.height / block.height(), box.width / std::max(block.width, 1.0)});
}

double natural_width(const QString& characters, const QFont& font) {
    QTextLayout layout(characters, font);
    return break_lines(layout, unlimited_width, 1).width;
}

// The start of a line that leaves room for the ellipsis, cut between two characters.
QString start_of(const QTextLayout& layout, int line_number, double width) {
    const QTextLine line = layout.lineAt(line_number);
    const int start = line.textStart();
    // xToCursor takes the nearest gap, which may lie past the width, so the loop steps back by
    // whole characters.
    int end = line.xToCursor(width, QTextLine::CursorBetweenCharacters);
    while (end > start && line.cursorToX(end) > width) end = layout.previousCursorPosition(end);
    QString kept = layout.text().mid(start, end - start);
    while (!kept.isEmpty() && kept.back().isSpace()) kept.chop(1);
    return kept;
}

// Keeps the lines that fit the box at this scale, and ends each one that is too wide, and the last one kept
// when some are left out, with an ellipsis.
QString cut_to_fit(const QTextLayout& layout, Rect box, double scale) {
    const QString characters = layout.text();
    // A box 30 high at scale 0.125 is 240 in layout units, and 1 + (240 - 64) / 80 gives 3 lines.
    // One line is kept however low the box.
    const int lines_that_fit = 1 + static_cast<int>(std::max(0.0, box.height / scale - em) / line_pitch);
    const int kept = std::min(layout.lineCount(), lines_that_fit);
    const double width = box.width / scale;
    const double room_for_ellipsis = width - natural_width(QString(ellipsis), layout.font());
    QString shown;
    for (int n = 0; n < kept; ++n) {
        const QTextLine line = layout.lineAt(n);
        const bool last_of_more = n == kept - 1 && kept < layout.lineCount();
        if (line.naturalTextWidth() <= width && !last_of_more) {
            shown += characters.mid(line.textStart(), line.textLength());
            continue;
        }
        shown += start_of(layout, n, room_for_ellipsis) + ellipsis;
        // A line kept whole brings its own separator, if it had one, and a wrapped line breaks
        // again when fit sets the text anew. A shortened line has lost its end, so it needs a
        // separator here.
        if (n < kept - 1) shown += QChar::LineSeparator;
    }
    return shown;
}

// Letters shrink to fit their box down to a legible size; what still does not fit is cut.
Block fit(QTextLayout& layout, const Text& text) {
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);

    const double scale = text.style.size / em;
    const double least_scale = std::min(text.style.size, legible_size) / em;
    const auto set = [&](double at) {
        return text.style.wraps ? wrap_to_fit(layout, text.box, at, least_scale)
                                : break_lines(layout, unlimited_width, at);
    };
    Block block = set(scale);
    block.scale = fitting_scale(block, text.box);
    if (block.scale >= least_scale) return block;

    // New text drops the old lines, so they are set again. The final scale can still fall below
    // least_scale, because one line is kept even in a box too low for it.
    layout.setText(cut_to_fit(layout, text.box, least_scale));
    block = set(least_scale);
    block.scale = fitting_scale(block, text.box);
    return block;
}

double indent(Align align, double spare_width) {
    if (align == Align::left) return 0;
    return align == Align::right ? spare_width : spare_width / 2;
}

}  // namespace

QFont font_of(const TextStyle& style) {
    QFont font(style.typeface == Typeface::serif ? "Liberation Serif" : "Liberation Sans");
    font.setBold(style.bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

std::size_t fingerprint_of(const Text& text) {
    const TextStyle& style = text.style;
    // Whatever changes the look must be hashed here, or texts that differ would share a
    // fingerprint. Masking counts because the same bytes then show as bullets.
    return qHashMulti(std::hash<std::string_view>{}(shown_bytes(text)), text.box.width, text.box.height,
                      style.size, style.colour.rgb, static_cast<int>(style.align), int{style.bold},
                      static_cast<int>(style.typeface), int{style.wraps}, int{is_masked(text)});
}

Lettering::Lettering(const Text& text, QSize box_size) : colour_(text.style.colour.rgb) {
    QFont font = font_of(text.style);
    font.setPixelSize(em);
    QTextLayout layout(shown_characters(text), font);
    const Block block = fit(layout, text);
    const double across = block.scale * box_size.width() / text.box.width;
    const double down = block.scale * box_size.height() / text.box.height;
    // Measured from the middle of the box. One line has its baseline half a capital's height below
    // it. With capitals of 46 and three lines, (46 + 64 - 224) / 2 = -57 puts the baselines at
    // -57, 23 and 103, the middle one again at 46 / 2.
    const double first_baseline = (QFontMetricsF(font).capHeight() + em - block.height()) / 2;

    for (int n = 0; n < block.line_count; ++n) {
        const QTextLine line = layout.lineAt(n);
        const double width = line.naturalTextWidth();
        // A baseline on a pixel's edge keeps small letters crisp.
        const double y = std::round(box_size.height() / 2.0 + (first_baseline + n * line_pitch) * down);
        QTransform to_pixels(across, 0, 0, down, indent(text.style.align, box_size.width() - width * across),
                             y);
        bounds_ |= to_pixels.mapRect(QRectF(0, 0, width, 0) + room_for_ink).toAlignedRect();
        // Glyph positions count from the line's top, so the ascent is taken off to put the
        // baseline at y. translate changes to_pixels itself, so bounds_ must be reckoned first.
        lines_.push_back({line.glyphRuns(), to_pixels.translate(0, -line.ascent())});
    }
}

void Lettering::draw(QPainter& painter) const {
    const QTransform outer = painter.transform();
    painter.setPen(colour_);
    for (const auto& [glyphs, to_pixels] : lines_) {
        // QTransform applies its left factor first: layout to pixels, then the painter's own map.
        painter.setTransform(to_pixels * outer);
        for (const QGlyphRun& run : glyphs) painter.drawGlyphRun({}, run);
    }
    painter.setTransform(outer);
}

}  // namespace quorvel::host
