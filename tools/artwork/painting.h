#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QSize>
#include <QString>

namespace tavrin::artwork {

enum class Suit { Spade, Diamond, Club, Heart };

// Black for spades and clubs, red for diamonds and hearts, as on the card list.
QColor SuitColour(Suit suit);

// The suit symbol filling the box (keeps the box's proportions as given).
QPainterPath SuitPath(Suit suit, const QRectF& box);
void FillSuit(QPainter& p, Suit suit, const QRectF& box, const QColor& colour);
void FillSuit(QPainter& p, Suit suit, const QRectF& box);

// A metallic gold running from top to bottom of the span.
QLinearGradient GoldGradient(qreal top, qreal bottom);

// A sans-serif or serif font at a pixel size; families fall back in order.
QFont SansFont(int pixelSize, bool bold);
QFont SerifFont(int pixelSize, bool bold);

// Characters are drawn on an 86 x 132 design grid.  The portrait has its own backdrop and
// name band; without it only the figure is drawn, for placing on another scene.
inline constexpr int kCharacterCount = 8;
inline constexpr QSizeF kCharacterGrid{86, 132};
void DrawCharacter(QPainter& p, int number, bool portrait);
// Where the figure's mouth is on the design grid, for pointing a speech bubble at it.
QPointF CharacterMouth();

void DrawTell(QPainter& p, int number, QSize size);

void DrawBar(QPainter& p, QSize size, const QString& word);
void DrawGoldBar(QPainter& p, QSize size);
void DrawProgramIcon(QPainter& p, QSize size);
void DrawCardsIcon(QPainter& p, QSize size);
void DrawSiteBadge(QPainter& p, QSize size);
void DrawAboutLogo(QPainter& p, QSize size);

}  // namespace tavrin::artwork
