// The eight poker players of the card list, from the strongest hands to the weakest.
#include <QtMath>

#include "painting.h"

namespace tavrin::artwork {

namespace {

// The mouth point on the 86 x 132 grid that every drawing shares: the horizontal centre 43, at a
// height within the mouth shapes, which span about 64 to 74.
const QPointF kMouth(43, 67);

// darker(160) divides the brightness by 1.6, so each shape's edge is a deeper shade of its own
// fill.
QColor Outline(const QColor& colour) { return colour.darker(160); }

void Fill(QPainter& p, const QPainterPath& path, const QColor& colour, qreal outline = 1.0) {
  // An outline width of zero or less draws no edge, which flat details such as the neck and
  // sideburns rely on.
  p.setPen(outline > 0 ? QPen(Outline(colour), outline) : QPen(Qt::NoPen));
  p.setBrush(colour);
  p.drawPath(path);
}

// Same as the path form, for the ellipse inscribed in the given rectangle.
void Fill(QPainter& p, const QRectF& oval, const QColor& colour, qreal outline = 1.0) {
  QPainterPath path;
  path.addEllipse(oval);
  Fill(p, path, colour, outline);
}

QPainterPath Polygon(std::initializer_list<QPointF> points) {
  QPainterPath path;
  path.addPolygon(QPolygonF(QList<QPointF>(points)));
  // Closing joins the last point back to the first, so callers list each corner only once.
  path.closeSubpath();
  return path;
}

QPainterPath Mirrored(const QPainterPath& path) {
  // Maps x to 86 - x and keeps y, a reflection across the centre line x = 43, so a point at x 24
  // lands at x 62. Drawings build the left half of a paired shape and draw its mirror for the
  // right half.
  QTransform mirror(-1, 0, 0, 1, 86, 0);
  return mirror.map(path);
}

void Line(QPainter& p, QPointF a, QPointF b, const QColor& colour, qreal width) {
  // Round caps extend each end by half the width, so short strokes such as lashes end rounded
  // rather than square.
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(a, b);
}

void Curve(QPainter& p, QPointF a, QPointF control, QPointF b, const QColor& colour, qreal width) {
  QPainterPath path(a);
  path.quadTo(control, b);
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
  // With no brush the open curve is only stroked; a brush left from an earlier fill would
  // otherwise fill the area under the curve.
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
}

// --- body parts, all on the 86 x 132 grid -------------------------------------------------

void Torso(QPainter& p, const QColor& colour) {
  // The outline runs from the bottom-left corner over the shoulders to the neck line at (43, 86),
  // down to the bottom-right corner and back along y 122, so its top meets the collar and neck
  // drawn later.
  QPainterPath path(QPointF(2, 122));
  path.cubicTo(2, 96, 18, 86, 43, 86);
  path.cubicTo(68, 86, 84, 96, 84, 122);
  path.closeSubpath();
  Fill(p, path, colour);
}

// The open collar in front of the torso: a V of shirt or skin.
void Collar(QPainter& p, const QColor& colour, qreal depth, qreal bottomWidth = 0) {
  // The top edge spans x 33 to 53 on the neck line, and the bottom edge is 2 x bottomWidth wide
  // and depth below it. With bottomWidth 0 the two lower corners coincide and the V becomes a
  // triangle, as in the lady's collar of depth 16.
  Fill(p, Polygon({{33, 86}, {53, 86}, {43 + bottomWidth, 86 + depth}, {43 - bottomWidth, 86 + depth}}),
       colour, 0.8);
}

// Drawn darker and without an outline so it reads as shadow; it must come before Head, whose oval
// covers its top.
void Neck(QPainter& p, const QColor& skin) { Fill(p, QRectF(36, 70, 14, 20), skin.darker(108), 0); }

void Head(QPainter& p, const QColor& skin) {
  // The ears go first so the face oval, spanning x 22 to 64, hides their inner halves.
  Fill(p, QRectF(18, 47, 8, 13), skin);
  Fill(p, QRectF(60, 47, 8, 13), skin);
  Fill(p, QRectF(22, 28, 42, 48), skin);
}

void Nose(QPainter& p, const QColor& skin) {
  Curve(p, QPointF(43, 53), QPointF(40, 60), QPointF(44, 61), Outline(skin), 1.2);
}

void Cheeks(QPainter& p, const QColor& colour) {
  // With no pen, the blush spots have soft edges instead of an outline.
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawEllipse(QPointF(31, 62), 4, 2.5);
  p.drawEllipse(QPointF(55, 62), 4, 2.5);
}

enum class Eyes { Open, Relaxed, Wide, Happy, Aside };

void DrawEyes(QPainter& p, Eyes eyes) {
  for (const qreal x : {35.0, 51.0}) {
    switch (eyes) {
      case Eyes::Happy:
        Curve(p, QPointF(x - 4, 52), QPointF(x, 46), QPointF(x + 4, 52), QColor(40, 30, 30), 1.8);
        break;
      case Eyes::Wide:
        Fill(p, QRectF(x - 5, 45, 10, 11), Qt::white, 1.0);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(x, 51), 1.7, 1.7);
        break;
      case Eyes::Open:
      case Eyes::Relaxed:
      case Eyes::Aside: {
        Fill(p, QRectF(x - 4, 47, 8, 7), Qt::white, 0.8);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(50, 35, 25));
        // Aside moves both pupils and their highlights 1.8 to the right, so the eyes look the same
        // way instead of mirroring.
        const qreal shift = eyes == Eyes::Aside ? 1.8 : 0;
        p.drawEllipse(QPointF(x + shift, 50.7), 2.3, 2.3);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x + shift + 0.8, 49.8), 0.7, 0.7);
        if (eyes == Eyes::Relaxed) {
          // Heavy lids: the look of someone in no hurry.
          p.setBrush(QColor(0, 0, 0, 0));
          // The lid stroke crosses the top of the pupil, whose centre is at 50.7, and hides its
          // upper part.
          Line(p, QPointF(x - 4.5, 49), QPointF(x + 4.5, 49), QColor(60, 40, 30), 1.6);
        }
        break;
      }
    }
  }
}

void Shades(QPainter& p, const QColor& lens) {
  // The gradient runs over the lens height, 45 to 55: light at the top, the lens colour halfway,
  // and darker at the bottom.
  QLinearGradient shine(0, 45, 0, 55);
  shine.setColorAt(0.0, lens.lighter(170));
  shine.setColorAt(0.5, lens);
  shine.setColorAt(1.0, lens.darker(150));
  p.setPen(QPen(QColor(15, 15, 15), 1.2));
  p.setBrush(shine);
  p.drawRoundedRect(QRectF(26, 45, 15, 10), 3.5, 3.5);
  p.drawRoundedRect(QRectF(45, 45, 15, 10), 3.5, 3.5);
  // The bridge joins the inner lens edges at x 41 and 45; the arms run from the outer edges at 26
  // and 60 toward the ears.
  Line(p, QPointF(41, 47.5), QPointF(45, 47.5), QColor(15, 15, 15), 1.5);
  Line(p, QPointF(26, 47.5), QPointF(22, 46.5), QColor(15, 15, 15), 1.5);
  Line(p, QPointF(60, 47.5), QPointF(64, 46.5), QColor(15, 15, 15), 1.5);
  Line(p, QPointF(29, 47.5), QPointF(32, 47.5), QColor(255, 255, 255, 170), 1.2);
  Line(p, QPointF(48, 47.5), QPointF(51, 47.5), QColor(255, 255, 255, 170), 1.2);
}

// Brows as (inner end, outer end) heights: a lower inner end frowns, a higher one worries.
void Brows(QPainter& p, qreal inner, qreal outer, const QColor& colour, qreal width = 2.2) {
  // The inner ends sit at x 39 and 47 and the outer ends at 30 and 56, so the pair mirrors across
  // x 43. For example, the shark's (42, 38) puts the inner ends 4 below the outer ends, which
  // gives a frown.
  Line(p, QPointF(39, inner), QPointF(30, outer), colour, width);
  Line(p, QPointF(47, inner), QPointF(56, outer), colour, width);
}

enum class Mouth { Smile, Smirk, Grin, Flat, Wavy, Lipstick };

void DrawMouth(QPainter& p, Mouth mouth) {
  const QColor lip(120, 40, 40);
  switch (mouth) {
    case Mouth::Smile:
      Curve(p, QPointF(36, 65), QPointF(43, 72), QPointF(50, 65), lip, 1.8);
      break;
    case Mouth::Smirk:
      Curve(p, QPointF(37, 68), QPointF(45, 70), QPointF(51, 64), lip, 1.8);
      break;
    case Mouth::Flat:
      Line(p, QPointF(38, 68), QPointF(48, 68), lip, 1.8);
      break;
    case Mouth::Wavy: {
      QPainterPath path(QPointF(35, 69));
      // Six segments of 2.6 take the line from x 35 to 50.6. Odd steps rise to 66.5 and even steps
      // return to 69, which makes three peaks.
      for (int i = 1; i <= 6; ++i) path.lineTo(35 + i * 2.6, i % 2 ? 66.5 : 69);
      p.setPen(QPen(lip, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.setBrush(Qt::NoBrush);
      p.drawPath(path);
      break;
    }
    case Mouth::Grin: {
      QPainterPath path(QPointF(33, 64));
      // The mouth is closed along its top edge and filled; the teeth and tongue are then drawn
      // over it.
      path.quadTo(43, 80, 53, 64);
      path.closeSubpath();
      Fill(p, path, QColor(130, 30, 40), 1.0);
      QPainterPath teeth(QPointF(34, 64.5));
      teeth.lineTo(52, 64.5);
      teeth.lineTo(50.5, 67.5);
      teeth.lineTo(35.5, 67.5);
      teeth.closeSubpath();
      Fill(p, teeth, Qt::white, 0);
      Fill(p, QRectF(38, 70, 10, 4), QColor(230, 100, 110), 0);
      break;
    }
    case Mouth::Lipstick: {
      QPainterPath path(QPointF(36, 65));
      // The upper curve is nearly flat and the lower one dips toward 73, and they meet at both
      // corners to make closed lips.
      path.quadTo(43, 63, 50, 65);
      path.quadTo(43, 73, 36, 65);
      Fill(p, path, QColor(210, 20, 60), 0.8);
      break;
    }
  }
}

void Backdrop(QPainter& p, const QColor& top, const QColor& bottom) {
  // The fade ends at y 116, where the name band starts; below that the fill keeps the bottom
  // colour, which the band covers in portraits.
  QLinearGradient fade(0, 0, 0, 116);
  fade.setColorAt(0.0, top);
  fade.setColorAt(1.0, bottom);
  p.fillRect(QRectF(0, 0, 86, 132), fade);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 40));
  // A faint disc of radius 40 behind the head lifts the face off the background.
  p.drawEllipse(QPointF(43, 46), 40, 40);
}

void NameBand(QPainter& p, const QString& name) {
  p.fillRect(QRectF(0, 116, 86, 16), QColor(20, 20, 20));
  p.fillRect(QRectF(0, 116, 86, 1), QBrush(GoldGradient(116, 117)));
  p.setPen(QColor(255, 215, 80));
  p.setFont(SansFont(9, true));
  p.drawText(QRectF(0, 117, 86, 15), Qt::AlignCenter, name);
  p.setPen(QPen(QColor(20, 20, 20), 1.0));
  p.setBrush(Qt::NoBrush);
  // The frame is offset by half a pixel so that a one-pixel pen falls exactly on the outermost
  // pixels of the 86 x 132 tile.
  p.drawRect(QRectF(0.5, 0.5, 85, 131));
}

void HeldCards(QPainter& p, QPointF centre, const QColor& skin, bool shaking) {
  // Two cards 10 apart: the left one is turned 12 degrees anticlockwise and the right one 10
  // degrees clockwise, since y grows downward.
  for (const auto& [dx, angle] : {std::pair{-5.0, -12.0}, std::pair{5.0, 10.0}}) {
    // save and restore wrap each card so that its translation and rotation neither build on the
    // previous card's nor reach the hands.
    p.save();
    p.translate(centre.x() + dx, centre.y());
    p.rotate(angle);
    p.setPen(QPen(QColor(60, 60, 60), 0.8));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(-7, -10, 14, 20), 2, 2);
    // The sign of dx picks the suit: a club on the left card and a diamond on the right.
    FillSuit(p, dx < 0 ? Suit::Club : Suit::Diamond, QRectF(-3.5, -5, 7, 8));
    p.restore();
  }
  // The hands come after the cards so they cover the cards' lower edges, 3 below the centre.
  Fill(p, QRectF(centre.x() - 13, centre.y() + 3, 9, 8), skin);
  Fill(p, QRectF(centre.x() + 4, centre.y() + 3, 9, 8), skin);
  if (shaking) {
    for (const qreal side : {-1.0, 1.0}) {
      // Tremble marks stand 17 to either side of the centre, and side turns each curve's bulge
      // outward.
      const qreal x = centre.x() + side * 17;
      Curve(p, QPointF(x, centre.y() - 8), QPointF(x + side * 2, centre.y() - 4), QPointF(x, centre.y()),
            QColor(60, 60, 60), 1.0);
      Curve(p, QPointF(x + side * 3, centre.y() - 6), QPointF(x + side * 5, centre.y() - 2),
            QPointF(x + side * 3, centre.y() + 2), QColor(60, 60, 60), 1.0);
    }
  }
}

void ChipStack(QPainter& p, QPointF base, const QColor& colour, int chips) {
  for (int i = 0; i < chips; ++i) {
    // Each chip sits 3.2 above the one below it, so chip 0 spans base - 4 to base + 2 and chip 4
    // starts 12.8 higher. Drawing from the bottom up lets each chip cover the top of the one under
    // it.
    const QRectF chip(base.x() - 8, base.y() - 4 - i * 3.2, 16, 6);
    // Alternate chips are lightened so that the edges of neighbouring chips stand apart.
    Fill(p, chip, i % 2 ? colour : colour.lighter(115), 0.8);
    p.setPen(QPen(Qt::white, 1.0, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    // The dashed ring, inset 2.5 across and 1.2 down, marks the chip's edge.
    p.drawEllipse(chip.adjusted(2.5, 1.2, -2.5, -1.2));
  }
}

// --- the characters --------------------------------------------------------------------

void Shark(QPainter& p, bool portrait) {
  // portrait adds the backdrop and the name band; without it only the figure is drawn, over
  // whatever is already there.
  if (portrait) {
    Backdrop(p, QColor(40, 110, 180), QColor(10, 35, 80));
    p.setPen(QPen(QColor(200, 230, 255, 160), 1.0));
    p.setBrush(Qt::NoBrush);
    // Each tuple holds a bubble's centre and its radius.
    for (const auto& [x, y, r] : {std::tuple{10.0, 20.0, 3.0}, {15, 10, 2}, {74, 30, 2.5}, {78, 18, 1.6}}) {
      p.drawEllipse(QPointF(x, y), r, r);
    }
  }
  const QColor body(120, 150, 180);
  Torso(p, QColor(30, 30, 40));
  Collar(p, Qt::white, 30, 4);
  // A red tie over the white V, then lapel lines running down from the collar corners.
  Fill(p, Polygon({{41, 88}, {45, 88}, {47, 110}, {43, 116}, {39, 110}}), QColor(200, 20, 30), 0.6);
  Line(p, QPointF(33, 86), QPointF(39, 106), QColor(10, 10, 15), 1.2);
  Line(p, QPointF(53, 86), QPointF(47, 106), QColor(10, 10, 15), 1.2);

  // Dorsal fin, then the head: a wide rounded snout with a pale jaw.
  QPainterPath fin(QPointF(34, 34));
  fin.cubicTo(40, 22, 50, 8, 60, 4);
  fin.cubicTo(56, 14, 55, 24, 56, 34);
  fin.closeSubpath();
  Fill(p, fin, body.darker(110));
  QPainterPath head;
  head.addRoundedRect(QRectF(14, 26, 58, 62), 28, 30);
  Fill(p, head, body);
  // The pale jaw is a closed lens between a deep lower curve and a shallow upper one, both running
  // from x 17 to 69.
  QPainterPath jaw(QPointF(17, 60));
  jaw.cubicTo(22, 92, 64, 92, 69, 60);
  jaw.cubicTo(60, 70, 26, 70, 17, 60);
  Fill(p, jaw, QColor(235, 240, 245), 0);
  for (const qreal x : {18.0, 21.0, 24.0}) {
    // Gill slits at 18, 21 and 24, each mirrored to 86 - x; using 88 - x for the control point
    // turns the bulge outward on the right side as well.
    Curve(p, QPointF(x, 54), QPointF(x - 2, 60), QPointF(x, 66), Outline(body), 1.0);
    Curve(p, QPointF(86 - x, 54), QPointF(88 - x, 60), QPointF(86 - x, 66), Outline(body), 1.0);
  }
  Brows(p, 42, 38, QColor(40, 55, 70), 2.6);
  Shades(p, QColor(20, 20, 30));

  QPainterPath grin(QPointF(24, 62));
  grin.cubicTo(32, 68, 54, 68, 62, 62);
  grin.cubicTo(58, 80, 28, 80, 24, 62);
  Fill(p, grin, QColor(120, 20, 35), 1.0);
  QPainterPath teeth;
  for (int i = 0; i < 7; ++i) {
    const qreal x = 27 + i * 4.6;
    // Tooth tops follow a shallow parabola centred on x 43 so the row follows the grin: at x 43
    // the top is 64.3, and at x 27 it is 64.3 + 0.09 x 256 / 10, about 66.6.
    const qreal top = 64.3 + 0.09 * (x - 43) * (x - 43) / 10;
    teeth.addPath(Polygon({{x, top}, {x + 4.6, top}, {x + 2.3, top + 5}}));
  }
  // All seven teeth are gathered into one path so they share a single fill and outline.
  Fill(p, teeth, Qt::white, 0.5);
  ChipStack(p, QPointF(70, 114), QColor(200, 30, 30), 5);
  ChipStack(p, QPointF(16, 114), QColor(30, 60, 200), 3);
  if (portrait) NameBand(p, "THE SHARK");
}

void Pro(QPainter& p, bool portrait) {
  if (portrait) Backdrop(p, QColor(140, 100, 200), QColor(60, 30, 100));
  const QColor skin(240, 200, 165);
  const QColor hoodie(115, 120, 130);
  Torso(p, hoodie);
  // Drawn before Neck, which covers x 36 to 50, so the hood shows only at the sides.
  Fill(p, QRectF(26, 80, 34, 14), hoodie.darker(125));     // the hood behind the neck
  Neck(p, skin);
  Line(p, QPointF(39, 90), QPointF(38, 106), Qt::white, 1.4);
  Line(p, QPointF(47, 90), QPointF(48, 106), Qt::white, 1.4);
  Head(p, skin);
  Fill(p, QRectF(22, 42, 5, 14), QColor(60, 40, 30), 0);   // sideburns
  Fill(p, QRectF(59, 42, 5, 14), QColor(60, 40, 30), 0);
  Nose(p, skin);
  Shades(p, QColor(40, 90, 160));
  DrawMouth(p, Mouth::Smirk);
  // A plain black cap with a white spade on the front.
  QPainterPath dome(QPointF(20, 42));
  // The cap is drawn after the face so it covers the top of the head, and the darker bar below it
  // forms the peak.
  dome.cubicTo(18, 18, 68, 18, 66, 42);
  dome.closeSubpath();
  Fill(p, dome, QColor(35, 35, 40));
  Fill(p, QRectF(17, 38, 52, 8), QColor(20, 20, 25));
  FillSuit(p, Suit::Spade, QRectF(38.5, 26, 9, 10), Qt::white);
  if (portrait) NameBand(p, "THE PRO");
}

void Cowboy(QPainter& p, bool portrait) {
  if (portrait) Backdrop(p, QColor(250, 190, 100), QColor(200, 100, 40));
  const QColor skin(225, 170, 120);
  Torso(p, QColor(125, 75, 35));
  Collar(p, QColor(170, 205, 235), 36, 3);
  Neck(p, skin);
  // A neckerchief triangle over the collar, with white dots.
  Fill(p, Polygon({{31, 84}, {55, 84}, {43, 100}}), QColor(200, 30, 30));
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  for (const QPointF dot : {QPointF(37, 87), QPointF(43, 89), QPointF(49, 87), QPointF(43, 94)}) {
    p.drawEllipse(dot, 1, 1);
  }
  Head(p, skin);
  Fill(p, QRectF(22, 40, 5, 16), QColor(110, 60, 25), 0);
  Fill(p, QRectF(59, 40, 5, 16), QColor(110, 60, 25), 0);
  Nose(p, skin);
  DrawEyes(p, Eyes::Open);
  Brows(p, 45, 43, QColor(90, 50, 20), 2.6);
  DrawMouth(p, Mouth::Smile);
  QPainterPath moustache(QPointF(43, 61));
  moustache.cubicTo(37, 58, 30, 60, 27, 67);
  moustache.cubicTo(32, 63, 38, 66, 43, 64.5);
  Fill(p, moustache, QColor(100, 55, 20), 0.6);
  // The left half starts at the centre line, so its mirror meets it there.
  Fill(p, Mirrored(moustache), QColor(100, 55, 20), 0.6);
  // Hat: crown with a pinched top, band, and a brim that turns up at the sides.
  QPainterPath crown(QPointF(25, 36));
  crown.cubicTo(23, 16, 30, 9, 37, 12);
  crown.quadTo(43, 17, 49, 12);
  crown.cubicTo(56, 9, 63, 16, 61, 36);
  crown.closeSubpath();
  Fill(p, crown, QColor(150, 95, 45));
  Fill(p, QRectF(25, 28, 36, 6), QColor(70, 40, 20), 0);
  QPainterPath brim(QPointF(4, 26));
  brim.cubicTo(10, 40, 76, 40, 82, 26);
  brim.cubicTo(80, 42, 6, 42, 4, 26);
  brim.addEllipse(QRectF(12, 32, 62, 8));
  // The brim ellipse is added to the curved edge, and simplified() merges the overlapping areas
  // into one outline so that no seam is stroked between them.
  Fill(p, brim.simplified(), QColor(150, 95, 45));
  if (portrait) NameBand(p, "THE COWBOY");
}

void Lady(QPainter& p, bool portrait) {
  if (portrait) Backdrop(p, QColor(250, 170, 200), QColor(170, 70, 130));
  const QColor skin(245, 205, 175);
  const QColor hair(170, 60, 25);
  QPainterPath back;
  // The hair behind the head is drawn first of all, so the torso, neck and face sit in front of
  // it.
  back.addRoundedRect(QRectF(16, 24, 54, 64), 24, 24);
  Fill(p, back, hair);
  Torso(p, QColor(20, 140, 145));
  Collar(p, skin, 16);
  Neck(p, skin);
  QPainterPath lock(QPointF(24, 50));
  lock.cubicTo(12, 70, 12, 94, 20, 108);
  lock.lineTo(31, 104);
  lock.cubicTo(26, 90, 26, 70, 30, 58);
  lock.closeSubpath();
  Fill(p, lock, hair);
  Fill(p, Mirrored(lock), hair);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 215, 70));
  for (int i = 0; i <= 6; ++i) {
    // Seven beads from 0.2π to 0.8π on an ellipse 10 wide and 6 tall about (43, 88); sin is
    // positive over that range, so the necklace hangs below the neck line.
    const qreal angle = M_PI * (0.2 + 0.6 * i / 6.0);
    p.drawEllipse(QPointF(43 + 10 * qCos(angle), 88 + 6 * qSin(angle)), 1.2, 1.2);
  }
  Head(p, skin);
  Fill(p, QRectF(17, 58, 5, 5), QColor(255, 215, 70));
  Fill(p, QRectF(64, 58, 5, 5), QColor(255, 215, 70));
  Cheeks(p, QColor(240, 120, 130, 110));
  Nose(p, skin);
  DrawEyes(p, Eyes::Open);
  for (const qreal x : {31.0, 55.0}) {
    // side is -1 for the left eye and 1 for the right, so each lash flicks outward.
    const qreal side = x < 43 ? -1 : 1;
    Line(p, QPointF(x, 47.5), QPointF(x + side * 2.5, 45.5), Qt::black, 1.2);
  }
  Brows(p, 43, 43, hair.darker(130), 1.6);
  DrawMouth(p, Mouth::Lipstick);
  QPainterPath fringe(QPointF(21, 48));
  fringe.cubicTo(18, 22, 68, 20, 65, 48);
  fringe.cubicTo(60, 38, 50, 36, 44, 40);
  fringe.cubicTo(36, 35, 26, 38, 21, 48);
  Fill(p, fringe, hair);
  // A dealer's green visor.
  QPainterPath visor(QPointF(18, 36));
  visor.quadTo(43, 26, 68, 36);
  visor.lineTo(72, 43);
  visor.quadTo(43, 33, 14, 43);
  visor.closeSubpath();
  p.setPen(QPen(QColor(0, 90, 40), 1.0));
  // The semi-transparent fill lets the hair show through the visor.
  p.setBrush(QColor(30, 190, 90, 200));
  p.drawPath(visor);
  if (portrait) NameBand(p, "THE LADY");
}

void OldTimer(QPainter& p, bool portrait) {
  if (portrait) Backdrop(p, QColor(175, 175, 110), QColor(95, 100, 55));
  const QColor skin(235, 190, 160);
  const QColor grey(225, 225, 225);
  Torso(p, QColor(40, 40, 48));
  Collar(p, QColor(245, 245, 245), 34, 3);
  Neck(p, skin);
  // Two triangles meeting at (43, 91) form a bow tie.
  Fill(p, Polygon({{43, 91}, {34, 86}, {34, 96}}), QColor(200, 20, 30), 0.6);
  Fill(p, Polygon({{43, 91}, {52, 86}, {52, 96}}), QColor(200, 20, 30), 0.6);
  Head(p, skin);
  Fill(p, QRectF(19, 38, 9, 20), grey, 0.6);
  Fill(p, QRectF(58, 38, 9, 20), grey, 0.6);
  p.setPen(QPen(skin.darker(130), 0.8));
  p.drawLine(QPointF(36, 42), QPointF(50, 42));              // wrinkles
  Nose(p, skin);
  DrawEyes(p, Eyes::Relaxed);
  p.setPen(QPen(QColor(190, 150, 40), 1.4));
  p.setBrush(Qt::NoBrush);
  // Gold rims of radius 6 around each eye centre, joined across the bridge.
  p.drawEllipse(QPointF(35, 51), 6, 6);
  p.drawEllipse(QPointF(51, 51), 6, 6);
  p.drawLine(QPointF(41, 50), QPointF(45, 50));
  Brows(p, 43, 42, grey.darker(110), 3.2);
  DrawMouth(p, Mouth::Smirk);
  QPainterPath moustache(QPointF(43, 62));
  moustache.cubicTo(37, 59, 31, 62, 32, 67);
  moustache.cubicTo(36, 64, 40, 65, 43, 65);
  Fill(p, moustache, grey, 0.6);
  Fill(p, Mirrored(moustache), grey, 0.6);
  // A lit cigar and its smoke.
  p.save();
  // The cigar is drawn in a frame moved to (49, 67) and turned 12 degrees anticlockwise; restore
  // returns to the grid before the smoke is drawn.
  p.translate(49, 67);
  p.rotate(-12);
  Fill(p, QRectF(0, -2, 16, 4), QColor(120, 70, 35), 0.6);
  Fill(p, QRectF(15, -2, 2.5, 4), QColor(240, 80, 20), 0);
  p.restore();
  // The second curve starts where the first one ends, so together they form one rising trail that
  // fades as it climbs.
  Curve(p, QPointF(66, 60), QPointF(62, 54), QPointF(68, 48), QColor(255, 255, 255, 170), 1.6);
  Curve(p, QPointF(68, 48), QPointF(74, 42), QPointF(70, 36), QColor(255, 255, 255, 140), 1.6);
  // Fedora.
  QPainterPath crown(QPointF(26, 36));
  crown.cubicTo(25, 18, 33, 14, 38, 16);
  crown.quadTo(43, 19, 48, 16);
  crown.cubicTo(53, 14, 61, 18, 60, 36);
  crown.closeSubpath();
  Fill(p, crown, QColor(95, 95, 110));
  Fill(p, QRectF(26, 29, 34, 5), QColor(25, 25, 30), 0);
  Fill(p, QRectF(11, 33, 64, 8), QColor(80, 80, 95));
  if (portrait) NameBand(p, "OLD TIMER");
}

void Kid(QPainter& p, bool portrait) {
  if (portrait) Backdrop(p, QColor(140, 205, 250), QColor(50, 110, 200));
  const QColor skin(250, 215, 185);
  const QColor hair(70, 45, 30);
  Torso(p, QColor(245, 135, 40));
  Fill(p, QRectF(35, 84, 16, 8), QColor(245, 135, 40).darker(115), 0.6);
  FillSuit(p, Suit::Spade, QRectF(36, 96, 14, 15), Qt::white);
  Neck(p, skin);
  Head(p, skin);
  p.setPen(QPen(hair, 1.0));
  p.setBrush(hair);
  // The spiky hair is a single polygon, drawn before the headphones so the band lies over it.
  p.drawPolygon(QPolygonF({{21, 48}, {19, 32}, {25, 34}, {24, 22}, {32, 28}, {34, 16}, {40, 25},
                           {46, 14}, {49, 25}, {57, 17}, {57, 29}, {66, 26}, {62, 36}, {67, 44},
                           {65, 48}, {58, 38}, {44, 36}, {30, 38}, {23, 48}}));
  Nose(p, skin);
  DrawEyes(p, Eyes::Aside);
  Brows(p, 44, 44, hair, 2.0);
  DrawMouth(p, Mouth::Flat);
  Fill(p, QRectF(47, 63, 11, 11), QColor(255, 140, 200), 0.8);   // a gum bubble
  Fill(p, QRectF(50, 65, 3, 2), QColor(255, 220, 240), 0);
  // Headphones over the hair.
  QPainterPath band(QPointF(19, 50));
  band.cubicTo(17, 12, 69, 12, 67, 50);
  // The band is stroked with no brush, so only a thick arc from ear to ear shows.
  p.setPen(QPen(QColor(220, 40, 50), 4.0, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(band);
  QPainterPath cup;
  cup.addRoundedRect(QRectF(13, 43, 10, 19), 4, 4);
  Fill(p, cup, QColor(50, 50, 55));
  Fill(p, Mirrored(cup), QColor(50, 50, 55));
  if (portrait) NameBand(p, "THE KID");
}

void Tourist(QPainter& p, bool portrait) {
  if (portrait) Backdrop(p, QColor(255, 230, 110), QColor(235, 155, 40));
  const QColor skin(245, 170, 140);
  const QColor shirt(30, 140, 210);
  Torso(p, shirt);
  Collar(p, skin, 12);
  p.setPen(Qt::NoPen);
  for (const auto& [x, y] : {std::pair{14.0, 104.0}, {26, 96}, {60, 98}, {72, 108}, {40, 110}, {54, 114}}) {
    p.setBrush(QColor(255, 240, 120));
    // Each flower has a yellow centre and five pink petals set 3.2 away at 72-degree steps.
    p.drawEllipse(QPointF(x, y), 1.6, 1.6);
    p.setBrush(QColor(255, 110, 150));
    for (int i = 0; i < 5; ++i) {
      const qreal angle = 2 * M_PI * i / 5;
      p.drawEllipse(QPointF(x + 3.2 * qCos(angle), y + 3.2 * qSin(angle)), 1.8, 1.8);
    }
  }
  Line(p, QPointF(22, 90), QPointF(56, 108), QColor(40, 40, 40), 1.6);      // camera strap
  QPainterPath camera;
  camera.addRoundedRect(QRectF(52, 100, 22, 14), 2, 2);
  Fill(p, camera, QColor(45, 45, 50));
  Fill(p, QRectF(58, 102, 10, 10), QColor(120, 130, 150));
  Neck(p, skin);
  Head(p, skin);
  Cheeks(p, QColor(230, 80, 80, 120));
  Fill(p, QRectF(40, 55, 6, 5), QColor(240, 120, 100), 0);                 // sunburnt nose
  DrawEyes(p, Eyes::Happy);
  Brows(p, 42, 43, QColor(150, 100, 50), 1.8);
  DrawMouth(p, Mouth::Grin);
  // Straw hat.
  Fill(p, QRectF(4, 28, 78, 14), QColor(235, 205, 120));
  QPainterPath crown(QPointF(27, 34));
  crown.cubicTo(26, 14, 60, 14, 59, 34);
  crown.closeSubpath();
  Fill(p, crown, QColor(235, 205, 120));
  Fill(p, QRectF(27, 28, 32, 5), QColor(220, 50, 50), 0);
  if (portrait) NameBand(p, "TOURIST");
}

void Newbie(QPainter& p, bool portrait) {
  if (portrait) Backdrop(p, QColor(210, 225, 200), QColor(130, 155, 125));
  const QColor skin(250, 225, 200);
  const QColor hair(185, 135, 75);
  Torso(p, QColor(155, 115, 75));
  Collar(p, Qt::white, 34, 3);
  Fill(p, Polygon({{41.5, 88}, {44.5, 88}, {45, 112}, {43, 115}, {41, 112}}), QColor(40, 130, 70), 0.6);
  Neck(p, skin);
  Head(p, skin);
  QPainterPath parting(QPointF(21, 48));
  parting.cubicTo(18, 22, 68, 20, 65, 48);
  parting.cubicTo(60, 36, 40, 34, 34, 36);
  parting.cubicTo(28, 38, 24, 42, 21, 48);
  Fill(p, parting, hair);
  Curve(p, QPointF(44, 29), QPointF(48, 22), QPointF(52, 24), hair.darker(120), 1.6);   // cowlick
  Nose(p, skin);
  DrawEyes(p, Eyes::Wide);
  Brows(p, 40, 44, hair.darker(140), 1.8);
  DrawMouth(p, Mouth::Wavy);
  // Sweat drops.
  for (const auto& [x, y] : {std::pair{20.0, 36.0}, {66, 40}, {62, 30}}) {
    // Each drop has its tip 5 above (x, y) and its round bottom 3 below, and its two curves mirror
    // each other about x.
    QPainterPath drop(QPointF(x, y - 5));
    drop.cubicTo(x + 4, y, x + 3, y + 3, x, y + 3);
    drop.cubicTo(x - 3, y + 3, x - 4, y, x, y - 5);
    Fill(p, drop, QColor(130, 200, 255), 0.8);
  }
  // The trembling cards are held in front of the chest.
  HeldCards(p, QPointF(43, 104), skin, true);
  if (portrait) NameBand(p, "NEWBIE");
}

}  // namespace

// Returns the same mouth point whichever character is drawn.
QPointF CharacterMouth() { return kMouth; }

void DrawCharacter(QPainter& p, int number, bool portrait) {
  using Drawing = void (*)(QPainter&, bool);
  // Entry k - 1 draws character k, in the order of the file's heading, strongest first.
  static constexpr Drawing kCharacters[kCharacterCount] = {Shark, Pro,  Cowboy,  Lady,
                                                           OldTimer, Kid, Tourist, Newbie};
  // The drawings change the pen, brush, font and transform; save and restore hand the caller back
  // its painter state.
  p.save();
  // number starts at 1, and callers must keep it within the table.
  kCharacters[number - 1](p, portrait);
  p.restore();
}

}  // namespace tavrin::artwork
