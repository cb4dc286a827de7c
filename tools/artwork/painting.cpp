/*
 * Outlines each suit symbol once on a unit square and stretches it onto any box the caller gives,
 * filling it in the suit's own colour unless another colour is passed. SuitPath maps the outline
 * from UnitSuit onto the box, and the three-argument FillSuit adds SuitColour. The gold gradient
 * and the two font helpers are the shared styling that the other drawing files use for borders,
 * lettering and text.
 */
#include "painting.h"

namespace tavrin::artwork {

QColor SuitColour(Suit suit) {
  // Diamonds and hearts come out as (220, 0, 0); spades and clubs, and any other value, as black.
  return suit == Suit::Diamond || suit == Suit::Heart ? QColor(220, 0, 0) : QColor(0, 0, 0);
}

namespace {

// Each symbol is laid out on a unit square and then mapped onto the box.
QPainterPath UnitSuit(Suit suit) {
  QPainterPath path;
  // Winding fill makes overlapping subpaths, such as the club's circles and stem, fill as one
  // solid area instead of cancelling where they cross.
  path.setFillRule(Qt::WindingFill);
  switch (suit) {
    case Suit::Heart:
      // The heart starts at its bottom tip, climbs the left lobe, dips to (0.5, 0.19) between the
      // lobes and comes back down the right side to the tip.
      path.moveTo(0.5, 1.0);
      path.cubicTo(0.35, 0.82, 0.0, 0.62, 0.0, 0.31);
      path.cubicTo(0.0, 0.11, 0.14, 0.0, 0.28, 0.0);
      path.cubicTo(0.40, 0.0, 0.48, 0.08, 0.5, 0.19);
      path.cubicTo(0.52, 0.08, 0.60, 0.0, 0.72, 0.0);
      path.cubicTo(0.86, 0.0, 1.0, 0.11, 1.0, 0.31);
      path.cubicTo(1.0, 0.62, 0.65, 0.82, 0.5, 1.0);
      break;
    case Suit::Diamond:
      // The diamond's side points sit at x 0.14 and 0.86, so it is narrower than the box while
      // touching its top and bottom.
      path.moveTo(0.5, 0.0);
      path.quadTo(0.64, 0.27, 0.86, 0.5);
      path.quadTo(0.64, 0.73, 0.5, 1.0);
      path.quadTo(0.36, 0.73, 0.14, 0.5);
      path.quadTo(0.36, 0.27, 0.5, 0.0);
      break;
    case Suit::Spade:
      // The spade runs clockwise from its top point round the right lobe, down the right side of
      // the foot, across the flat base from 0.72 to 0.28 and back up the left.
      path.moveTo(0.5, 0.0);
      path.cubicTo(0.66, 0.2, 1.0, 0.36, 1.0, 0.57);
      path.cubicTo(1.0, 0.72, 0.89, 0.81, 0.76, 0.81);
      path.cubicTo(0.65, 0.81, 0.57, 0.76, 0.53, 0.69);
      path.cubicTo(0.54, 0.84, 0.61, 0.94, 0.72, 1.0);
      path.lineTo(0.28, 1.0);
      path.cubicTo(0.39, 0.94, 0.46, 0.84, 0.47, 0.69);
      path.cubicTo(0.43, 0.76, 0.35, 0.81, 0.24, 0.81);
      path.cubicTo(0.11, 0.81, 0.0, 0.72, 0.0, 0.57);
      path.cubicTo(0.0, 0.36, 0.34, 0.2, 0.5, 0.0);
      break;
    case Suit::Club: {
      // Three leaves of radius 0.235 overlap, and a smaller centre disc covers the gap where they
      // meet above the stem.
      const qreal r = 0.235;
      path.addEllipse(QPointF(0.5, 0.25), r, r);
      path.addEllipse(QPointF(0.25, 0.58), r, r);
      path.addEllipse(QPointF(0.75, 0.58), r, r);
      path.addEllipse(QPointF(0.5, 0.5), 0.16, 0.16);
      QPainterPath stem;
      stem.moveTo(0.45, 0.55);
      stem.lineTo(0.55, 0.55);
      stem.cubicTo(0.55, 0.8, 0.6, 0.93, 0.72, 1.0);
      stem.lineTo(0.28, 1.0);
      stem.cubicTo(0.4, 0.93, 0.45, 0.8, 0.45, 0.55);
      path.addPath(stem);
      // Simplifying merges the overlapping circles and the stem into one outline.
      path = path.simplified();
      break;
    }
  }
  return path;
}

}  // namespace

QPainterPath SuitPath(Suit suit, const QRectF& box) {
  // The scale is applied to points before the translation: in box (3, 3, 21, 21) the heart's tip
  // (0.5, 1.0) lands at (13.5, 24).
  QTransform toBox;
  toBox.translate(box.left(), box.top());
  toBox.scale(box.width(), box.height());
  return toBox.map(UnitSuit(suit));
}

void FillSuit(QPainter& p, Suit suit, const QRectF& box, const QColor& colour) {
  p.fillPath(SuitPath(suit, box), colour);
}

// Uses the suit's own colour from SuitColour.
void FillSuit(QPainter& p, Suit suit, const QRectF& box) { FillSuit(p, suit, box, SuitColour(suit)); }

QLinearGradient GoldGradient(qreal top, qreal bottom) {
  // Light at the top, a darker band between 0.45 and 0.55, then light again at the bottom, which
  // gives the metal its shine across the middle.
  QLinearGradient gold(0, top, 0, bottom);
  gold.setColorAt(0.0, QColor(255, 236, 140));
  gold.setColorAt(0.45, QColor(232, 180, 40));
  gold.setColorAt(0.55, QColor(200, 145, 20));
  gold.setColorAt(1.0, QColor(245, 205, 90));
  return gold;
}

QFont SansFont(int pixelSize, bool bold) {
  QFont font;
  font.setFamilies({"DejaVu Sans", "Liberation Sans", "Arial"});
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

QFont SerifFont(int pixelSize, bool bold) {
  QFont font;
  font.setFamilies({"Liberation Serif", "DejaVu Serif", "Times New Roman"});
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

}  // namespace tavrin::artwork
