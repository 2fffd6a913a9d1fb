#include "frontend/qt/platform.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <pwd.h>
#include <strings.h>
#include <unistd.h>

#include "frontend/qt/twips.h"

namespace volna::qt {

QString displayText(const std::string& text) {
  QString s = QString::fromStdString(text);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QChar('\r'), QChar('\n'));
  return s;
}

namespace {

bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

QString displayStart(const std::string& text, std::size_t bytes) {
  if (bytes >= text.size()) return displayText(text);
  std::size_t end = bytes;
  while (end > 0 && (continuation(text[end]) || (text[end] == '\n' && text[end - 1] == '\r'))) --end;
  QString s = displayText(text.substr(0, end));
  // The last character may have lost marks that follow it.
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, s);
  graphemes.toEnd();
  const qsizetype last = graphemes.toPreviousBoundary();
  if (last > 0) s.truncate(last);
  return s;
}

QString displayEnd(const std::string& text, std::size_t bytes) {
  if (bytes >= text.size()) return displayText(text);
  std::size_t start = text.size() - bytes;
  while (start < text.size() && (continuation(text[start]) || (text[start] == '\n' && text[start - 1] == '\r')))
    ++start;
  QString s = displayText(text.substr(start));
  // The first character may be marks cut from the one before.
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, s);
  const qsizetype first = graphemes.toNextBoundary();
  if (first > 0 && first < s.size()) s.remove(0, first);
  return s;
}

void QtPlatform::messageBox(Icon icon, const std::string& title, const std::string& text) {
  QWidget* parent = beforeMessage_ ? beforeMessage_() : nullptr;
  QMessageBox box(icon == Icon::Information ? QMessageBox::Information : QMessageBox::Warning,
                  QString::fromStdString(title), displayText(text), QMessageBox::Ok, parent);
  // A name or a damaged value could look like markup; the game's texts are plain.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

ui::Rect QtPlatform::screen() const {
  QRect r(0, 0, 1920, 1080);
  if (const QScreen* s = QGuiApplication::primaryScreen()) r = s->availableGeometry();
  return {r.x() * kTwipsPerPixel, r.y() * kTwipsPerPixel, r.width() * kTwipsPerPixel,
          r.height() * kTwipsPerPixel};
}

// Windows shown without a position cascade from the top left of the usable screen.
ui::Point QtPlatform::defaultPlacement(const ui::Rect&) {
  const ui::Rect s = screen();
  const int step = 360 * (1 + cascade_++ % 8);
  return {s.left + step, s.top + step};
}

std::filesystem::path saveFolder(const std::filesystem::path& programDir, const char* xdgDataHome,
                                 const char* home) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::exists(programDir / kBuildMarker, ec)) return programDir;
  if (xdgDataHome && fs::path(xdgDataHome).is_absolute()) return fs::path(xdgDataHome) / "volna";
  fs::path homeDir = home ? home : "";
  if (!homeDir.is_absolute()) {
    const passwd* user = ::getpwuid(::getuid());
    homeDir = user && user->pw_dir ? user->pw_dir : "";
  }
  // With no home at all the program's own folder is left: a save there fails and says why.
  if (!homeDir.is_absolute()) return programDir;
  return homeDir / ".local" / "share" / "volna";
}

std::filesystem::path QtPlatform::saveDirectory() const {
  const std::filesystem::path program =
      QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
  return saveFolder(program, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

void useUtf8Characters() {
  const char* codeset = ::nl_langinfo(CODESET);
  if (::strcasecmp(codeset, "UTF-8") == 0 || ::strcasecmp(codeset, "utf8") == 0) return;
  // Only the character set changes; messages, numbers and dates keep the player's locale.
  // glibc has C.UTF-8 built in, so it exists even where no locale was ever generated.
  std::setlocale(LC_CTYPE, "C.UTF-8");
}

std::uint64_t QtPlatform::clock() {
  return static_cast<std::uint64_t>(
      std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace volna::qt
