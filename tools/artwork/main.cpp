// Draws the program's pictures and writes them as PNG files into the folder given.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

#include <functional>
#include <vector>

#include "painting.h"

namespace {

using tavrin::artwork::Suit;
namespace art = tavrin::artwork;

struct Picture {
  QString name;
  QSize size;
  std::function<void(QPainter&, QSize)> draw;
  bool opaque = false;  // saved without an alpha channel
};

std::vector<Picture> AllPictures() {
  std::vector<Picture> pictures;
  const std::pair<Suit, const char*> suits[] = {
      {Suit::Spade, "Spade"}, {Suit::Diamond, "Diamond"}, {Suit::Club, "Club"}, {Suit::Heart, "Heart"}};
  for (const auto& [suit, word] : suits) {
    // The 27-pixel symbols sit in the slots, the 20-pixel ones frame the card grid.
    for (const int side : {27, 20}) {
      const qreal margin = side == 27 ? 3.0 : 2.0;
      pictures.push_back({QString("suit%1_%2").arg(side).arg(word), QSize(side, side),
                          [suit, margin](QPainter& p, QSize size) {
                            p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
                            art::FillSuit(p, suit,
                                          QRectF(margin, margin, size.width() - 2 * margin,
                                                 size.height() - 2 * margin));
                          },
                          true});
    }
  }
  pictures.push_back({"back_bar", {52, 15}, [](QPainter& p, QSize s) { art::DrawBar(p, s, "BACK"); }});
  pictures.push_back({"clear_bar", {52, 15}, [](QPainter& p, QSize s) { art::DrawBar(p, s, "CLEAR"); }});
  pictures.push_back({"gold_bar", {17, 66}, art::DrawGoldBar, true});
  pictures.push_back({"tavrin_icon", {32, 32}, art::DrawProgramIcon});
  pictures.push_back({"cards_icon", {32, 32}, art::DrawCardsIcon});
  for (int number = 1; number <= art::kCharacterCount; ++number) {
    pictures.push_back({QString("face%1").arg(number), {86, 132},
                        [number](QPainter& p, QSize) { art::DrawCharacter(p, number, true); }, true});
  }
  pictures.push_back({"site_badge", {120, 60}, art::DrawSiteBadge});
  pictures.push_back({"about_logo", {99, 85}, art::DrawAboutLogo, true});
  // Picture sizes of the eight tell windows.
  const QSize tellSizes[] = {{330, 265}, {313, 172}, {313, 172}, {313, 244},
                             {325, 202}, {367, 377}, {367, 341}, {367, 355}};
  for (int number = 1; number <= 8; ++number) {
    pictures.push_back({QString("tell%1").arg(number), tellSizes[number - 1],
                        [number](QPainter& p, QSize s) { art::DrawTell(p, number, s); }, true});
  }
  return pictures;
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  QTextStream err(stderr);
  if (argc != 2) {
    err << "usage: tavrin_artwork <assets folder>\n";
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.exists()) {
    err << "no such folder: " << folder.path() << "\n";
    return 2;
  }
  for (const Picture& picture : AllPictures()) {
    QImage image(picture.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
      QPainter p(&image);
      p.setRenderHint(QPainter::Antialiasing);
      p.setRenderHint(QPainter::TextAntialiasing);
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      picture.draw(p, picture.size);
    }
    if (picture.opaque) image = image.convertToFormat(QImage::Format_RGB32);
    const QString path = folder.filePath(picture.name + ".png");
    if (!image.save(path, "PNG")) {
      err << "cannot write " << path << "\n";
      return 1;
    }
  }
  return 0;
}
