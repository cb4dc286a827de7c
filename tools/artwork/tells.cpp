// The tell pictures: the character of the card list on a felt table, telling one online tell
// in a speech or thought bubble.
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QtMath>

#include "painting.h"

namespace tavrin::artwork {

namespace {

// `thought` chooses between a cloud with trailing circles and a rounded speech bubble with a
// pointer.
struct Tell {
  const char* greeting;
  const char* tip;
  bool thought;
};

// DrawTell looks entries up by tell number minus one, so numbers 1 to 8 map onto these eight.
constexpr Tell kTells[] = {
    {"Psst... here's an online poker TELL!",
     "A player who calls in a flash while a flush draw is on the board usually has no flush yet, "
     "just the draw. Beware when the next card of that suit lands!",
     true},
    {"Hi there!\nAn online poker TELL:",
     "A lightning-fast call with a straight draw on the board usually means a draw, not a "
     "straight. Look out when a straight card comes!",
     false},
    {"Howdy, partner!\nAn online poker TELL:",
     "A chatter who goes quiet to play a hand holds something fair, not great. One who keeps "
     "chatting while playing often has a very good hand!",
     false},
    {"Hello, darling!\nAn online poker TELL:",
     "A player who just won a big pot usually plays the next hand only with a very good one. "
     "If they call or re-raise your raise, believe them!",
     false},
    {"Listen up, kid!\nAn online poker TELL:",
     "Players often act opposite to their cards. A very quick raise means a weak hand; "
     "checking and calling big bets may mean a trap is coming!",
     false},
    {"Yo! Here's an online poker TELL:",
     "The same player raising again and again while you sit in the blinds? They have seen you "
     "play tight. Call a few times to protect your blinds and mix up your play.",
     true},
    {"Aloha!\nAn online poker TELL:",
     "A big stack raising all the time to push the table around? Don't raise into them, just "
     "call. Once they lose some chips, the raising usually slows down.",
     true},
    {"Um... hi!\nAn online poker TELL:",
     "Raise very tight players for their blind money, since they fold without a good hand. But "
     "not every time, or they will start calling your bluffs!",
     true},
};

// The fifth tell window is narrower than its picture and cuts off this much on the right.
constexpr int kHiddenStripOfFifth = 13;

// Escaping happens before the replacements, so the inserted `<br>` and span markup stay markup.
QString TellHtml(const Tell& tell) {
  QString greeting = QString(tell.greeting).toHtmlEscaped();
  greeting.replace("\n", "<br>");
  // TELL never stands alone on a line.
  greeting.replace(" TELL", "&nbsp;<span style=\"color:#0000e0\">TELL</span>");
  return QString("<div align=\"center\" style=\"color:#000000\"><b>%1</b><br>%2</div>")
      .arg(greeting, QString(tell.tip).toHtmlEscaped());
}

// Sets the text in the largest serif size that fits the box and draws it centred there.
void DrawFittedText(QPainter& p, const QString& html, const QRectF& box) {
  QTextDocument text;
  text.setDocumentMargin(0);
  text.setHtml(html);
  // Sizes are tried from 20 pixels down, and the first that fits ends the loop; if none fits, 9
  // pixels is the size that stays.
  for (int pixels = 20; pixels >= 9; --pixels) {
    text.setDefaultFont(SerifFont(pixels, false));
    // The width is set again after each font change so the text is wrapped anew at that size.
    text.setTextWidth(box.width());
    // The ideal-width test catches a single word wider than the box, which wrapping alone cannot
    // fit.
    if (text.size().height() <= box.height() && text.idealWidth() <= box.width()) break;
  }
  p.save();
  // The text is moved down by half the spare height to centre it; the HTML's centre alignment
  // handles the horizontal.
  p.translate(box.left(), box.top() + (box.height() - text.size().height()) / 2);
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette.setColor(QPalette::Text, Qt::black);
  text.documentLayout()->draw(&p, context);
  p.restore();
}

void DrawFelt(QPainter& p, QSize size) {
  // The light centre sits at 60 percent of the height and the radius is 0.75 of the longer side,
  // darkening toward the edges.
  QRadialGradient felt(size.width() / 2.0, size.height() * 0.6, qMax(size.width(), size.height()) * 0.75);
  felt.setColorAt(0.0, QColor(30, 150, 60));
  felt.setColorAt(1.0, QColor(0, 85, 30));
  p.fillRect(QRect(QPoint(0, 0), size), felt);
}

// A cloud: bumps all round a rounded core.  Returns the outline; `core` receives the text room.
QPainterPath Cloud(const QRectF& outer, QRectF* core) {
  // Bumps are 9 percent of the shorter side: an outer box of 300 x 200 gives 18, and the core
  // rectangle sits 18 in from each edge.
  const qreal bump = qMin(outer.width(), outer.height()) * 0.09;
  const QRectF base = outer.adjusted(bump, bump, -bump, -bump);
  QPainterPath cloud;
  cloud.addRoundedRect(base, bump * 2, bump * 2);
  const auto along = [&](QPointF from, QPointF to) {
    // A 200-long edge with bump 18 gives 200 / 27, rounded to 7 steps, so 8 circles about 28.6
    // apart; at least 2 steps are always taken.
    const int bumps = qMax(2, qRound(QLineF(from, to).length() / (bump * 1.5)));
    for (int i = 0; i <= bumps; ++i) {
      const QPointF at = from + (to - from) * (qreal(i) / bumps);
      QPainterPath circle;
      circle.addEllipse(at, bump, bump);
      cloud = cloud.united(circle);
    }
  };
  const qreal inset = bump * 0.6;
  // Circle centres sit 0.6 bump inside the core, so each circle stands 0.4 bump beyond it and
  // stays within the outer box.
  const QRectF ring = base.adjusted(inset, inset, -inset, -inset);
  along(ring.topLeft(), ring.topRight());
  along(ring.topRight(), ring.bottomRight());
  along(ring.bottomRight(), ring.bottomLeft());
  along(ring.bottomLeft(), ring.topLeft());
  *core = base.adjusted(bump * 0.3, bump * 0.2, -bump * 0.3, -bump * 0.2);
  return cloud;
}

void DrawBubbleShape(QPainter& p, const QPainterPath& shape) {
  p.setPen(QPen(QColor(20, 20, 20), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::white);
  p.drawPath(shape);
}

void DrawFaceDownCard(QPainter& p, QPointF centre, qreal height, qreal degrees) {
  p.save();
  p.translate(centre);
  p.rotate(degrees);
  // The card is 0.72 of its height wide.
  const QRectF card(-height * 0.36, -height / 2, height * 0.72, height);
  p.setPen(QPen(QColor(40, 40, 40), 1.0));
  p.setBrush(Qt::white);
  p.drawRoundedRect(card, 3, 3);
  const QRectF back = card.adjusted(3, 3, -3, -3);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(170, 20, 30));
  p.drawRoundedRect(back, 2, 2);
  p.setPen(QPen(QColor(255, 255, 255, 120), 1.0));
  // Clipping to the back trims the stripes at its edge; they start a full height left of it so
  // that the 45-degree lines, 4 pixels apart, cover it all.
  p.setClipRect(back);
  for (qreal x = back.left() - back.height(); x < back.right(); x += 4) {
    p.drawLine(QPointF(x, back.bottom()), QPointF(x + back.height(), back.top()));
  }
  p.restore();
}

void DrawChipStack(QPainter& p, QPointF base, qreal width, const QColor& colour, int chips) {
  const qreal thick = width * 0.18;
  for (int i = 0; i < chips; ++i) {
    // Each chip is 0.35 of the width tall but rises only 0.18 of the width above the one below, so
    // chips overlap; drawing from the bottom up lets upper chips cover lower ones.
    const QRectF chip(base.x() - width / 2, base.y() - width * 0.35 - i * thick, width, width * 0.35);
    p.setPen(QPen(colour.darker(170), 1.0));
    // Odd chips take the plain colour and even ones a lighter shade, so the layers show apart.
    p.setBrush(i % 2 ? colour : colour.lighter(115));
    p.drawEllipse(chip);
    p.setPen(QPen(Qt::white, 1.2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(chip.adjusted(width * 0.14, width * 0.06, -width * 0.14, -width * 0.06));
  }
}

// Cards and chips lying on the table, to fill the room beside the character.
void DrawTableProps(QPainter& p, const QRectF& room) {
  // The group is about 2.6 card heights wide: two fanned cards, then two chip stacks.
  const qreal card = qMin(room.height() * 0.85, room.width() / 2.7);
  const qreal chip = card * 0.55;
  // Starting 1.3 card heights left of the centre centres the roughly 2.6-card-wide group.
  const qreal left = room.center().x() - card * 1.3;
  const qreal middle = room.center().y();
  DrawFaceDownCard(p, QPointF(left + card * 0.4, middle), card, -10);
  DrawFaceDownCard(p, QPointF(left + card * 0.8, middle + 2), card, 8);
  // The chip stacks stand on the line of the card's bottom edge.
  const qreal base = middle + card / 2;
  DrawChipStack(p, QPointF(left + card * 1.55, base), chip, QColor(30, 70, 200), 4);
  DrawChipStack(p, QPointF(left + card * 1.55 + chip * 1.15, base + 2), chip, QColor(20, 20, 20), 6);
}

}  // namespace

void DrawTell(QPainter& p, int number, QSize size) {
  const Tell& tell = kTells[number - 1];
  DrawFelt(p, size);
  const qreal w = size.width();
  const qreal h = size.height();
  // Six pixels of margin, plus 13 more for tell 5, keep the bubble inside the visible part of the
  // window.
  const qreal right = w - 6 - (number == 5 ? kHiddenStripOfFifth : 0);
  // Pictures at least 1.25 times as wide as tall put the bubble beside the figure: 313 x 172 does,
  // but 330 x 265 falls just short (331.25) and puts it above.
  const bool besideCharacter = w >= 1.25 * h;

  // The figure stands at the bottom left; its design grid ends at 120 with the picture's edge.
  const qreal scale = besideCharacter ? 1.0 : qBound(0.85, h * 0.45 / 116, 1.7);
  const QPointF origin(4, h - 120 * scale);
  // Maps a point on the figure's design grid to the picture.
  const auto onFigure = [&](qreal x, qreal y) { return origin + QPointF(x, y) * scale; };

  QRectF outer;
  if (besideCharacter) {
    // A cloud leaves room for its trailing circles between the figure and itself.
    outer = QRectF(QPointF(onFigure(tell.thought ? 106 : 90, 0).x(), 6), QPointF(right, h - 6));
  } else {
    // The bubble ends 2 pixels above the figure's grid line at y 4, and the props fill the room
    // right of grid x 112 below the bubble.
    outer = QRectF(QPointF(6, 6), QPointF(right, onFigure(0, 4).y() - 2));
    DrawTableProps(p, QRectF(QPointF(onFigure(112, 0).x(), outer.bottom() + 12), QPointF(right, h - 6)));
  }

  QRectF textRoom;
  QPainterPath bubble;
  if (tell.thought) {
    bubble = Cloud(outer, &textRoom);
    // Trailing circles rise from beside the head to the cloud.
    const QPointF head = onFigure(70, 32);
    // Beside the figure the circles rise toward the cloud's left edge; above it they climb to just
    // inside its bottom.
    const QPointF cloudEdge = besideCharacter ? QPointF(outer.left() + 10, head.y() - 26 * scale)
                                              : QPointF(onFigure(96, 0).x(), outer.bottom() - 6);
    for (int i = 0; i < 3; ++i) {
      // With t at 0, 1/3 and 2/3 the circles grow from 3 to 5.5 to 8 times the scale and stop
      // short of the cloud.
      const qreal t = i / 3.0;
      const qreal r = (3.0 + i * 2.5) * scale;
      QPainterPath circle;
      circle.addEllipse(head + (cloudEdge - head) * t, r, r);
      DrawBubbleShape(p, circle);
    }
  } else {
    // The corner radius is 18 percent of the bubble's shorter side.
    const qreal radius = qMin(outer.width(), outer.height()) * 0.18;
    bubble.addRoundedRect(outer, radius, radius);
    QPainterPath pointer;
    if (besideCharacter) {
      const QPointF mouth = onFigure(CharacterMouth().x() + 16, CharacterMouth().y());
      // The pointer's base is kept at least the radius plus 18 above the bubble's bottom, so it
      // joins the straight left side and not a corner.
      const qreal y = qMin(mouth.y(), outer.bottom() - radius - 18);
      pointer.moveTo(outer.left() + 4, y - 16);
      pointer.lineTo(mouth);
      pointer.lineTo(outer.left() + 4, y);
    } else {
      const QPointF tip = onFigure(70, 56);
      const qreal x = onFigure(74, 0).x();
      pointer.moveTo(x, outer.bottom() - 4);
      pointer.lineTo(tip);
      pointer.lineTo(x + 18, outer.bottom() - 4);
    }
    pointer.closeSubpath();
    // Uniting pointer and bubble gives one outline, so the border shows no seam where they meet.
    bubble = bubble.united(pointer);
    textRoom = outer.adjusted(radius * 0.45, radius * 0.35, -radius * 0.45, -radius * 0.35);
  }
  // The bubble is drawn after the thought circles, so the cloud overlaps the largest one.
  DrawBubbleShape(p, bubble);
  DrawFittedText(p, TellHtml(tell), textRoom);

  // Moving and scaling the painter lets DrawCharacter draw on its own design grid; with `portrait`
  // false only the figure is drawn, on top of the bubble and props.
  p.save();
  p.translate(origin);
  p.scale(scale, scale);
  DrawCharacter(p, number, false);
  p.restore();
}

}  // namespace tavrin::artwork
