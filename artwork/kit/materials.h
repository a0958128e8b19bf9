#pragma once

#include <string_view>

#include "artwork/kit/palette.h"
#include "artwork/kit/svg.h"

// What everything is made of: brass, wood, felt and dark glass.

namespace quorvel::artwork {

/// Polished brass, lit from above.
Paint brass(Svg& svg);
Paint wood(Svg& svg);

/// A soft edge around a rounded box, reaching `spread` beyond it: a shadow in black, a glow in a light
/// colour.
void draw_halo(Svg& svg, Rect box, double corner_radius, Colour colour, double spread, double strength);
void draw_shadow(Svg& svg, Rect box, double corner_radius);

/// Felt over the whole stage, brightest under the lamp.
void draw_felt(Svg& svg, Colour felt, Point lamp = stage_area.centre());

/// A wooden rail with brass edges, such as a bar across the top or the bottom of the stage.
void draw_rail(Svg& svg, Rect box);

/// A sunken window of dark glass, for figures and messages.
void draw_well(Svg& svg, Rect box, double corner_radius = 9);

/// A raised, opaque panel with a brass frame; its shadow needs 14 units around it.
void draw_panel(Svg& svg, Rect box, Colour felt);

void draw_titled_panel(Svg& svg, Rect box, Colour felt, std::string_view title);
/// The title and divider of a titled panel, within the top 96 units of its box.
void draw_panel_heading(Svg& svg, Rect box, std::string_view title);
void draw_captioned_panel(Svg& svg, Rect box, Colour felt, std::string_view caption);

/// A frame of light around a rounded box, for something that is staked or has won.
Drawing glowing_frame(Rect box, double corner_radius, Colour light);

/// Raised brass lettering.
void draw_title(Svg& svg, std::string_view title, Point at, TextStyle style = type::heading);

/// A fine line with a diamond in its middle.
void draw_divider(Svg& svg, Point centre, double width);

}  // namespace quorvel::artwork
