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

// Lines are set at this one size and scaled afterwards.
constexpr int em = 64;
constexpr double line_pitch = 1.25 * em;
constexpr double unlimited_width = 1e6;
constexpr QChar bullet{0x2022};

struct Line {
    QString characters;
    double width = 0;
};

struct Block {
    std::vector<Line> lines;
    double scale = 1;

    double height() const { return em + line_pitch * (static_cast<double>(lines.size()) - 1); }
};

// More than this could not be read in any box, and a server must not be able to stall a frame with it.
std::string_view shown_bytes(const Text& text) {
    return std::string_view(text.text).substr(0, text.style.wraps ? 4096 : 400);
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
        if (character == '\n') character = QChar::LineSeparator;
        if (character.category() == QChar::Other_Control) character = ' ';
    }
    return characters;
}

std::vector<Line> break_lines(QTextLayout& layout, double width) {
    std::vector<Line> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        QString characters = layout.text().mid(line.textStart(), line.textLength());
        lines.push_back({characters.remove(QChar::LineSeparator), line.naturalTextWidth()});
    }
    layout.endLayout();
    return lines;
}

// Smaller letters make both fewer and lower lines, hence the root.
Block wrap_to_fit(QTextLayout& layout, Rect box, double scale) {
    constexpr double least_shrinking = 0.97;
    for (;;) {
        Block block{break_lines(layout, std::min(box.width / scale, unlimited_width)), scale};
        const double room = box.height / (block.height() * scale);
        if (room >= 1) return block;
        scale *= std::min(std::sqrt(room), least_shrinking);
    }
}

Block fit(const Text& text, const QFont& font) {
    QTextLayout layout(shown_characters(text), font);
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);

    const double scale = text.style.size / em;
    Block block = text.style.wraps ? wrap_to_fit(layout, text.box, scale)
                                   : Block{break_lines(layout, unlimited_width), scale};
    block.scale = std::min(block.scale, text.box.height / block.height());
    for (const Line& line : block.lines) {
        if (line.width * block.scale > text.box.width) block.scale = text.box.width / line.width;
    }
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
    return font;
}

std::size_t fingerprint_of(const Text& text) {
    const TextStyle& style = text.style;
    return qHashMulti(std::hash<std::string_view>{}(shown_bytes(text)), text.box.width, text.box.height,
                      style.size, style.colour.rgb, static_cast<int>(style.align), int{style.bold},
                      static_cast<int>(style.typeface), int{style.wraps}, int{is_masked(text)});
}

std::vector<LetteredLine> letter(const Text& text) {
    QFont font = font_of(text.style);
    font.setPixelSize(em);
    const Block block = fit(text, font);
    const double first_baseline = (QFontMetricsF(font).capHeight() + em - block.height()) / 2;

    std::vector<LetteredLine> lettered;
    double y = text.box.height / 2 + first_baseline * block.scale;
    for (const Line& line : block.lines) {
        QPainterPath outline;
        outline.setFillRule(Qt::WindingFill);
        outline.addText(0, 0, font, line.characters);
        lettered.push_back({{indent(text.style.align, text.box.width - line.width * block.scale), y},
                            QTransform::fromScale(block.scale, block.scale).map(outline)});
        y += line_pitch * block.scale;
    }
    return lettered;
}

}  // namespace quorvel::host
