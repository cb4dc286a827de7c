// Draws the program's pictures and writes them as PNG files into the folder given, with
// the program's icon for desktops: PNG files in the hicolor theme's sizes and a Windows
// icon file.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>
#include <QtEndian>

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

// The sizes of the hicolor icon theme that desktops look the program's icon up in.
constexpr int kIconSides[] = {16, 22, 24, 32, 48, 64, 128, 256};
// The sizes that the Windows icon file holds.
constexpr int kWindowsIconSides[] = {16, 24, 32, 48, 256};

// The program icon is designed on a 32-pixel grid.
void DrawScaledProgramIcon(QPainter& p, QSize size) {
  p.scale(size.width() / 32.0, size.height() / 32.0);
  art::DrawProgramIcon(p, QSize(32, 32));
}

QImage Draw(const Picture& picture) {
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
  return image;
}

// An icon file as Windows reads it: a directory of images, each stored as PNG data.
QByteArray WindowsIcon(const std::vector<QImage>& images) {
  QByteArray directory;
  QByteArray data;
  const auto put16 = [&directory](quint16 value) { directory.append(reinterpret_cast<const char*>(&value), 2); };
  const auto put32 = [&directory](quint32 value) { directory.append(reinterpret_cast<const char*>(&value), 4); };
  put16(qToLittleEndian<quint16>(0));
  put16(qToLittleEndian<quint16>(1));  // an icon, not a cursor
  put16(qToLittleEndian<quint16>(static_cast<quint16>(images.size())));
  const quint32 first_image = 6 + 16 * static_cast<quint32>(images.size());
  for (const QImage& image : images) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // 256 pixels are written as 0.
    directory.append(static_cast<char>(image.width() % 256));
    directory.append(static_cast<char>(image.height() % 256));
    directory.append('\0');  // no palette
    directory.append('\0');
    put16(qToLittleEndian<quint16>(1));   // colour planes
    put16(qToLittleEndian<quint16>(32));  // bits per pixel
    put32(qToLittleEndian<quint32>(static_cast<quint32>(png.size())));
    put32(qToLittleEndian<quint32>(first_image + static_cast<quint32>(data.size())));
    data.append(png);
  }
  return directory + data;
}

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
  for (const int side : kIconSides) {
    pictures.push_back({QString("icons/hicolor/%1x%1/apps/tavrin").arg(side), {side, side}, DrawScaledProgramIcon});
  }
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
    const QString path = folder.filePath(picture.name + ".png");
    if (!folder.mkpath(QFileInfo(path).path()) || !Draw(picture).save(path, "PNG")) {
      err << "cannot write " << path << "\n";
      return 1;
    }
  }
  std::vector<QImage> windows_icon;
  for (const int side : kWindowsIconSides) {
    windows_icon.push_back(Draw({"", QSize(side, side), DrawScaledProgramIcon}));
  }
  QFile icon_file(folder.filePath("icons/tavrin.ico"));
  if (!icon_file.open(QIODevice::WriteOnly) || icon_file.write(WindowsIcon(windows_icon)) < 0) {
    err << "cannot write " << icon_file.fileName() << "\n";
    return 1;
  }
  return 0;
}
