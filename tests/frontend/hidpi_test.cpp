// At a scale factor of 2 every window is twice as large in device pixels and its text is drawn
// at that resolution, not scaled up from the picture at scale 1.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QWindow>
#include <string>

#include "core/app.h"
#include "core/random.h"
#include "frontend/qt/desktop.h"
#include "frontend/qt/fonts.h"
#include "frontend/qt/platform.h"
#include "screens.h"

namespace volna::qt {
namespace {

// Blocks of 2 × 2 device pixels, aligned on even coordinates, whose pixels are not all alike.
// A picture scaled up from half the size has none.
int mixedBlocks(const QImage& image, const QRect& area) {
  int n = 0;
  for (int y = area.top() & ~1; y + 1 <= area.bottom(); y += 2)
    for (int x = area.left() & ~1; x + 1 <= area.right(); x += 2) {
      const QRgb p = image.pixel(x, y);
      n += image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p || image.pixel(x + 1, y + 1) != p;
    }
  return n;
}

TEST(HighDpi, WindowsAreTwiceAsLargeAndTheirTextIsDrawnAtThatResolution) {
  ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
  QtPlatform platform;
  ClockedRandom random([&platform] { return platform.clock(); });
  App app(platform, random, allWindows(), shutdownOrder());
  Desktop desktop(app, platform);
  app.start();
  desktop.sync();

  const struct {
    const char* window;
    const char* label;  // a caption whose strokes are checked
  } cases[] = {{"title", "newgame"}, {"メイン", "kioku"}};
  for (const auto& c : cases) {
    if (std::string(c.window) == "メイン") {
      desktop.forward([&] {
        app.clickOn(app.window("title"), app.window("title").find("newgame"));
        app.field("設定.namae").setText("勇者");
        app.clickOn(app.window("設定"), app.window("設定").find("kanryo"));
      });
    }
    WindowWidget* widget = desktop.widget(c.window);
    ASSERT_NE(widget, nullptr) << c.window;
    ASSERT_TRUE(widget->isVisible()) << c.window;
    EXPECT_EQ(widget->size(), QSize(647, 439)) << c.window;  // logical pixels, as at scale 1
    ASSERT_NE(widget->windowHandle(), nullptr);
    EXPECT_EQ(widget->windowHandle()->devicePixelRatio(), 2.0) << c.window;

    const QImage image = widget->grab().toImage();
    EXPECT_EQ(image.size(), QSize(1294, 878)) << c.window;
    const ui::Rect r = app.window(c.window).def().find(c.label)->rect;
    const QRect label(r.left * 2 / 15, r.top * 2 / 15, r.width * 2 / 15, r.height * 2 / 15);
    // Antialiased strokes at full resolution: a great many blocks of the caption are mixed.
    EXPECT_GT(mixedBlocks(image, label), 100) << c.window;
  }
}

}  // namespace
}  // namespace volna::qt

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_SCALE_FACTOR", "2");
  // Qt wants the user's runtime folder, which a session without a login (CI, env -i) lacks.
  const QTemporaryDir runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  volna::qt::installFontSubstitutes();
  return RUN_ALL_TESTS();
}
