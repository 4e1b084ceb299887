// The letters A to F of the colour legend stand between the swatches and the
// first column of the table, whose rectangles overlap theirs by a pixel: each
// letter is drawn in the part of its label that neither covers, and the label
// paints no background, so it hides no swatch border.
#pragma once

struct ControlesJanela;

// For every right-aligned label of the control table, as placed now.
void AjustaLetrasDaLegenda(const ControlesJanela& controles);
