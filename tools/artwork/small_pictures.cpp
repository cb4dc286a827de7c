// The small pictures: command bars, the gold bar, the two icons, the site badge and the logo.
#include <QtMath>

#include "painting.h"

namespace tavrin::artwork {

// Half-pixel inset puts the 1-pixel border on pixel centres and inside the image: a 52 x 15 bar
// spans 0.5 to 51.5 across and 0.5 to 14.5 down.
void DrawBar(QPainter& p, QSize size, const QString& word) {
  const QRectF bar(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
  QLinearGradient black(0, 0, 0, size.height());
  black.setColorAt(0.0, QColor(70, 70, 70));
  black.setColorAt(0.5, QColor(10, 10, 10));
  black.setColorAt(1.0, QColor(0, 0, 0));
  p.setPen(QPen(QBrush(GoldGradient(0, size.height())), 1.0));
  p.setBrush(black);
  // A corner radius of half the height rounds each end into a full half circle.
  p.drawRoundedRect(bar, bar.height() / 2, bar.height() / 2);
  // The lettering's gradient spans only 3 to height minus 3, so its whole range of gold falls on
  // the letters rather than on the whole bar.
  p.setPen(QPen(QBrush(GoldGradient(3, size.height() - 3)), 1.0));
  p.setFont(SansFont(10, true));
  p.drawText(QRectF(0, 0, size.width(), size.height()), Qt::AlignCenter, word);
}

void DrawGoldBar(QPainter& p, QSize size) {
  p.fillRect(QRect(QPoint(0, 0), size), Qt::black);
  // The rod sits 5 pixels in from each side and 2 from top and bottom: on 17 x 66 it is 7 wide and
  // 62 high.
  const QRectF bar(5, 2, size.width() - 10, size.height() - 4);
  // Running across the rod, light at 0.4 and dark at both edges, the gradient makes the rod look
  // round.
  QLinearGradient round(bar.left(), 0, bar.right(), 0);
  round.setColorAt(0.0, QColor(150, 100, 10));
  round.setColorAt(0.4, QColor(255, 235, 140));
  round.setColorAt(0.7, QColor(230, 175, 40));
  round.setColorAt(1.0, QColor(130, 85, 5));
  p.setPen(Qt::NoPen);
  p.setBrush(round);
  p.drawRoundedRect(bar, bar.width() / 2, bar.width() / 2);
}

namespace {

void DrawCard(QPainter& p, QPointF centre, QSizeF size, qreal degrees, Suit suit) {
  // Saving and restoring keeps the card's translation and rotation from reaching the next drawing.
  p.save();
  p.translate(centre);
  p.rotate(degrees);
  const QRectF card(-size.width() / 2, -size.height() / 2, size.width(), size.height());
  p.setPen(QPen(QColor(60, 60, 60), 1.0));
  p.setBrush(Qt::white);
  p.drawRoundedRect(card, 2, 2);
  // The suit square is 62 percent of the card's width and centred on the origin, so it turns with
  // the card.
  const qreal side = size.width() * 0.62;
  FillSuit(p, suit, QRectF(-side / 2, -side / 2, side, side));
  p.restore();
}

}  // namespace

// The cards have fixed positions on a 32 x 32 layout and only the tile follows the size; the spade
// is drawn second, so it overlaps the heart.
void DrawProgramIcon(QPainter& p, QSize size) {
  // One pixel of inset keeps the 2-pixel border inside the picture.
  const QRectF tile(1, 1, size.width() - 2, size.height() - 2);
  p.setPen(QPen(QColor(224, 176, 32), 2.0));
  p.setBrush(QColor(0, 128, 0));
  p.drawRoundedRect(tile, 6, 6);
  DrawCard(p, QPointF(12, 16.5), QSizeF(15, 21), -14, Suit::Heart);
  DrawCard(p, QPointF(20, 16.5), QSizeF(15, 21), 12, Suit::Spade);
}

void DrawCardsIcon(QPainter& p, QSize size) {
  const QRectF sheet(3.5, 1.5, size.width() - 7, size.height() - 3);
  p.setPen(QPen(QColor(40, 40, 40), 1.0));
  p.setBrush(Qt::white);
  p.drawRoundedRect(sheet, 3, 3);
  p.setPen(QPen(QColor(0, 128, 0), 1.0));
  // These two green lines split the sheet into four quarters, one for each suit.
  p.drawLine(QPointF(sheet.center().x(), sheet.top() + 3), QPointF(sheet.center().x(), sheet.bottom() - 3));
  p.drawLine(QPointF(sheet.left() + 3, sheet.center().y()), QPointF(sheet.right() - 3, sheet.center().y()));
  // The four suits in the card list's column order.
  const Suit grid[] = {Suit::Spade, Suit::Diamond, Suit::Club, Suit::Heart};
  for (int i = 0; i < 4; ++i) {
    // The index picks column from i % 2 and row from i / 2, so i = 3 (the heart) lands at (17,
    // 17.5); the fixed 9 x 10 boxes fit a 32 x 32 picture.
    const qreal x = i % 2 == 0 ? 6 : 17;
    const qreal y = i / 2 == 0 ? 4.5 : 17.5;
    FillSuit(p, grid[i], QRectF(x, y, 9, 10));
  }
}

void DrawSiteBadge(QPainter& p, QSize size) {
  const QRectF panel(1, 1, size.width() - 2, size.height() - 2);
  QLinearGradient blue(0, 0, 0, size.height());
  blue.setColorAt(0.0, QColor(60, 90, 190));
  blue.setColorAt(1.0, QColor(20, 30, 100));
  p.setPen(QPen(QBrush(GoldGradient(0, size.height())), 2.0));
  p.setBrush(blue);
  p.drawRoundedRect(panel, 10, 10);

  // Suits alternate black and red in this row.
  const Suit row[] = {Suit::Spade, Suit::Heart, Suit::Club, Suit::Diamond};
  for (int i = 0; i < 4; ++i) {
    // Even places (spade, club) are white and odd places (heart, diamond) pale red, so both show
    // on the blue panel.
    const QColor colour = i % 2 == 0 ? QColor(Qt::white) : QColor(255, 90, 90);
    // The boxes start at x 37, 49, 61 and 73; the row ends at 81, putting its middle at 59 on the
    // 120-pixel badge.
    FillSuit(p, row[i], QRectF(37 + i * 12, 6, 8, 8), colour);
  }
  p.setPen(Qt::white);
  p.setFont(SansFont(16, true));
  p.drawText(QRectF(0, 15, size.width(), 22), Qt::AlignCenter, "Poker Room");
  p.setPen(QColor(255, 215, 80));
  p.setFont(SansFont(10, true));
  p.drawText(QRectF(0, 37, size.width(), 16), Qt::AlignCenter, "Free Signup Bonus");
}

namespace {

// Fixed coordinates on the 99 x 85 logo; the logo draws this inside an oval clip, so parts beyond
// the oval are hidden.
void DrawSaloon(QPainter& p) {
  QLinearGradient sky(0, 30, 0, 70);
  sky.setColorAt(0.0, QColor(120, 190, 250));
  sky.setColorAt(1.0, QColor(250, 225, 170));
  p.fillRect(QRectF(0, 25, 99, 60), sky);
  // The ground overlaps the bottom of the sky from y 66 on.
  p.fillRect(QRectF(0, 66, 99, 20), QColor(215, 170, 100));

  p.setPen(QPen(QColor(80, 45, 20), 0.8));
  p.setBrush(QColor(165, 100, 50));
  p.drawRect(QRectF(32, 42, 36, 24));                 // the house
  p.drawRect(QRectF(36, 35, 28, 8));                  // its false front
  p.setBrush(QColor(245, 225, 170));
  p.drawRect(QRectF(39, 37, 22, 5));                  // sign board
  p.setPen(QPen(QColor(110, 60, 25), 1.2));
  p.drawLine(QPointF(42, 39.5), QPointF(58, 39.5));   // lettering, too small to read
  p.setPen(QPen(QColor(80, 45, 20), 0.8));
  p.setBrush(QColor(255, 220, 90));
  p.drawRect(QRectF(35, 49, 7, 6));
  p.drawRect(QRectF(58, 49, 7, 6));
  p.setBrush(QColor(110, 60, 25));
  p.drawRect(QRectF(30, 45, 40, 2));                  // porch roof
  p.setBrush(QColor(200, 140, 70));
  p.drawRect(QRectF(45, 56, 4.6, 7));                 // swinging doors
  p.drawRect(QRectF(50.4, 56, 4.6, 7));
}

// Layers are drawn back to front: shoulders, hair behind the face, face, eyes, then a hat or a
// fringe on top.
void DrawSmallHead(QPainter& p, QPointF centre, const QColor& hat, const QColor& hair, bool wearsHat) {
  p.setPen(QPen(QColor(120, 70, 40), 0.6));
  p.setBrush(QColor(90, 60, 130));
  p.drawEllipse(QRectF(centre.x() - 7, centre.y() + 5, 14, 12));  // shoulders
  p.setBrush(hair);
  p.drawEllipse(QRectF(centre.x() - 5.5, centre.y() - 4, 11, 12));
  p.setBrush(QColor(245, 200, 160));
  p.drawEllipse(QRectF(centre.x() - 4.5, centre.y() - 4, 9, 10));
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(centre.x() - 1.6, centre.y()), 0.8, 0.8);
  p.drawEllipse(QPointF(centre.x() + 1.6, centre.y()), 0.8, 0.8);
  if (wearsHat) {
    p.setBrush(hat);
    // The flat ellipse is the brim and the rounded rectangle above it the crown.
    p.drawEllipse(QRectF(centre.x() - 7.5, centre.y() - 5, 15, 3));
    p.drawRoundedRect(QRectF(centre.x() - 4, centre.y() - 9, 8, 5.5), 2, 2);
  } else {
    p.setBrush(hair);
    // Qt measures chord angles in sixteenths of a degree, so 0 to 180 * 16 draws the top half as a
    // fringe.
    p.drawChord(QRectF(centre.x() - 5, centre.y() - 5.5, 10, 8), 0, 180 * 16);
  }
}

}  // namespace

void DrawAboutLogo(QPainter& p, QSize size) {
  p.fillRect(QRect(QPoint(0, 0), size), Qt::white);

  QFont title = SerifFont(22, true);
  title.setItalic(true);
  QPainterPath name;
  // Text added at (0, 0) has its baseline at y 0; its bounds then set the horizontal shift, and 19
  // puts the baseline at y 19.
  name.addText(0, 0, title, "Tavrin");
  const QRectF bounds = name.boundingRect();
  // For bounds 60 wide starting at x 1 the shift is (99 - 60) / 2 - 1 = 18.5, centring the word.
  name.translate((size.width() - bounds.width()) / 2 - bounds.left(), 19);
  p.setPen(QPen(QColor(10, 30, 110), 1.0));
  QLinearGradient blue(0, 2, 0, 21);
  blue.setColorAt(0.0, QColor(90, 150, 255));
  blue.setColorAt(1.0, QColor(20, 60, 210));
  p.setBrush(blue);
  p.drawPath(name);

  const QPointF centre(49.5, 54);
  const qreal rx = 44, ry = 27.5;
  QPainterPath inner;
  // The scene is clipped to the inner oval with radii 37 x 20.5.
  inner.addEllipse(centre, rx - 7, ry - 7);
  p.save();
  p.setClipPath(inner);
  DrawSaloon(p);
  DrawSmallHead(p, QPointF(28, 66), QColor(110, 70, 30), QColor(90, 50, 20), true);
  // The second head has no hat, so its hat colour is never used.
  DrawSmallHead(p, QPointF(71, 66), QColor(), QColor(170, 70, 30), false);
  p.restore();

  // A 7-pixel cream stroke on the ellipse 3.5 inside the rim fills the band between the outer and
  // inner gold lines drawn next.
  p.setPen(QPen(QColor(255, 248, 225), 7.0));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(centre, rx - 3.5, ry - 3.5);
  p.setPen(QPen(QColor(224, 176, 32), 1.0));
  p.drawEllipse(centre, rx, ry);
  p.drawEllipse(centre, rx - 7, ry - 7);

  const Suit order[] = {Suit::Spade, Suit::Heart, Suit::Club, Suit::Diamond};
  const int count = 16;
  for (int i = 0; i < count; ++i) {
    // Starting at minus a quarter turn puts the first symbol at the top; with y pointing down, the
    // 16 steps of 22.5 degrees go clockwise, and i = 4 lands at (90, 54) on the right.
    const qreal angle = 2 * M_PI * i / count - M_PI / 2;
    const QPointF at(centre.x() + (rx - 3.5) * qCos(angle), centre.y() + (ry - 3.5) * qSin(angle));
    const Suit suit = order[i % 4];
    // Each 5.6-pixel symbol is centred on the middle of the cream band, and the four suits repeat
    // four times round it.
    FillSuit(p, suit, QRectF(at.x() - 2.8, at.y() - 2.8, 5.6, 5.6));
  }
}

}  // namespace tavrin::artwork
