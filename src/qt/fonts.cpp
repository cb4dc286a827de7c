/*
 * Adds entries to Qt's global font substitution table, so that a widget asking for one of the
 * design's families is drawn with the first family in its list that is installed.
 */
#include "qt/fonts.h"

#include <initializer_list>

#include <QFont>
#include <QStringList>

namespace tavrin::qt {
namespace {

// Substitutes are tried in the order given, and every name is read as Latin-1.
void Substitute(const char* family, std::initializer_list<const char*> substitutes) {
  QStringList names;
  for (const char* name : substitutes) names << QString::fromLatin1(name);
  QFont::insertSubstitutions(QString::fromLatin1(family), names);
}

}  // namespace

void SetUpFontSubstitutes() {
  Substitute("MS Sans Serif", {"Microsoft Sans Serif", "Liberation Sans", "DejaVu Sans"});
  Substitute("Book Antiqua",
             {"Palatino Linotype", "Palatino", "P052", "URW Palladio L", "Liberation Serif", "DejaVu Serif"});
  Substitute("Arial", {"Liberation Sans", "Helvetica", "DejaVu Sans"});
  Substitute("Verdana", {"DejaVu Sans", "Liberation Sans"});
  Substitute("Times New Roman", {"Liberation Serif", "Times", "DejaVu Serif"});
}

}  // namespace tavrin::qt
