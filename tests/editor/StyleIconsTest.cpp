/*
 * Renders icons from StandardIcon and from the application's QStyle and compares the results pixel
 * by pixel. One test sweeps pictures, sizes, ratios, modes and states, both through pixmap
 * requests and by painting onto an image. The other switches the process to a temporary icon
 * theme, takes its images, and puts the old theme back before it checks anything. Neither test
 * makes a QApplication, so one must exist before they run, because QPixmap and the style depend on
 * it.
 */
#include "editor/app/StyleIcons.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QImage>
#include <QPainter>
#include <QStyle>

#include <string>

namespace {

// Every size, look and device pixel ratio the windows may ask of an icon.
constexpr int Sizes[] = {0, 8, 16, 20, 22, 24, 30, 32, 33, 48, 64, 96, 128, 200};
constexpr QIcon::Mode Modes[] = {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected};
constexpr QIcon::State States[] = {QIcon::Off, QIcon::On};
// The ratio 1.5 brings in sizes that are not whole in device pixels: 33 at 1.5 is 49.5, so both
// icons must round alike.
constexpr qreal Ratios[] = {1.0, 1.5, 2.0};

// Paints the icon with a margin of 3 logical pixels on each side, so that anything drawn outside
// the asked rectangle, or aligned differently in it, also shows in the comparison. Size 16 at
// ratio 1.5 gives an image of 22 * 1.5 = 33 device pixels a side.
QImage Painted(const QIcon& icon, int size, qreal ratio, QIcon::Mode mode, QIcon::State state)
{
    QImage image(QSize(size + 6, size + 6) * ratio, QImage::Format_ARGB32_Premultiplied);
    // Must be set before the painter starts, so that the painter's coordinates are logical ones
    // and the icon sees the screen ratio under test.
    image.setDevicePixelRatio(ratio);
    // A new QImage has uninitialised pixels; without the fill, two equal paintings could compare
    // as different.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, QRect(3, 3, size, size), Qt::AlignCenter, mode, state);
    return image;
}

// The icons the tool bar, the menus and the edit commands show are the
// style's own, pixel for pixel, whichever size, look and screen asks.
TEST(StyleIconsTest, ShowTheStylesOwnPixelsInEverySizeModeAndRatio)
{
    const QStyle* style = QApplication::style();
    const QStyle::StandardPixmap pictures[] = {QStyle::SP_FileIcon,         QStyle::SP_DialogOpenButton,
                                               QStyle::SP_DialogSaveButton, QStyle::SP_FileDialogDetailedView,
                                               QStyle::SP_ArrowBack,        QStyle::SP_ArrowForward,
                                               QStyle::SP_DialogCloseButton, QStyle::SP_DialogHelpButton,
                                               QStyle::SP_MessageBoxInformation};
    for (QStyle::StandardPixmap picture : pictures) {
        // The style's icon is kept for the whole sweep, while the icon under test is made anew for
        // each combination.
        const QIcon own = style->standardIcon(picture);
        // Fresh icons, so that no request finds what an earlier one decoded.
        for (int size : Sizes)
            for (qreal ratio : Ratios)
                for (QIcon::Mode mode : Modes)
                    for (QIcon::State state : States) {
                        const std::string where = "picture " + std::to_string(picture) + ", size " +
                                                  std::to_string(size) + ", ratio " + std::to_string(ratio) +
                                                  ", mode " + std::to_string(mode) + ", state " +
                                                  std::to_string(state);
                        const QIcon icon = StandardIcon(picture);
                        const QPixmap shown = icon.pixmap(QSize(size, size), ratio, mode, state);
                        const QPixmap expected = own.pixmap(QSize(size, size), ratio, mode, state);
                        // An assertion that ends the test: each picture has 14 * 3 * 4 * 2 = 336
                        // combinations, and one broken picture would otherwise flood the log.
                        ASSERT_EQ(shown.toImage(), expected.toImage()) << where;
                        // Comparing two QImages leaves out their device pixel ratio, so it needs
                        // its own check.
                        EXPECT_EQ(shown.devicePixelRatio(), expected.devicePixelRatio()) << where;
                        EXPECT_EQ(StandardIcon(picture).actualSize(QSize(size, size), mode, state),
                                  own.actualSize(QSize(size, size), mode, state))
                            << where;
                        // Size 0 is compared only as a pixmap request; an empty rectangle leaves
                        // nothing to paint.
                        if (size > 0) {
                            ASSERT_EQ(Painted(StandardIcon(picture), size, ratio, mode, state),
                                      Painted(own, size, ratio, mode, state))
                                << where;
                        }
                    }
        // One icon asked for every size in turn chooses as the style's does.
        const QIcon icon = StandardIcon(picture);
        // Here the same icon serves all requests, so anything it keeps from a smaller size must
        // not change what it picks for a larger one.
        for (int size : Sizes)
            for (QIcon::Mode mode : Modes)
                ASSERT_EQ(icon.pixmap(QSize(size, size), 2.0, mode).toImage(),
                          own.pixmap(QSize(size, size), 2.0, mode).toImage())
                    << picture << " " << size << " " << mode;
        for (QIcon::Mode mode : Modes)
            EXPECT_EQ(icon.availableSizes(mode), own.availableSizes(mode)) << picture;
        // Two null icons would both give empty pixmaps and could pass as equal.
        EXPECT_FALSE(icon.isNull());
    }
}

// An icon theme that has a picture wins over the style's files, as in the
// style itself; the pictures the theme lacks still come from the files.
TEST(StyleIconsTest, AnIconThemesPictureWinsOverTheStylesFiles)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("probe/16x16/actions")));
    QFile index(folder.filePath(QStringLiteral("probe/index.theme")));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    // The theme has a single folder of fixed 16 pixel pictures, which matches the 16 pixel request
    // made below.
    index.write("[Icon Theme]\nName=probe\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\nType=Fixed\n");
    // Closing writes out the buffered text, so the theme loader finds a complete index.
    index.close();
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(folder.filePath(QStringLiteral("probe/16x16/actions/document-save.png"))));

    // Search paths and theme name belong to the whole process, so they are saved here for
    // restoring after the images are taken.
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QString themeName = QIcon::themeName();
    QIcon::setThemeSearchPaths({folder.path()});
    QIcon::setThemeName(QStringLiteral("probe"));
    const QStyle* style = QApplication::style();
    const QImage themed = style->standardIcon(QStyle::SP_DialogSaveButton).pixmap(16).toImage();
    const QImage shown = StandardIcon(QStyle::SP_DialogSaveButton).pixmap(16).toImage();
    const QImage file = StandardIcon(QStyle::SP_FileIcon).pixmap(24).toImage();
    const QImage styleFile = style->standardIcon(QStyle::SP_FileIcon).pixmap(24).toImage();
    // Restored before the assertions, because a failing ASSERT returns at once and would leave the
    // probe theme active for later tests. The results are already plain images, so the change back
    // does not touch them.
    QIcon::setThemeName(themeName);
    QIcon::setThemeSearchPaths(searchPaths);

    // Guards the next check: if the style ignored the theme, both images could be equal without
    // any theme picture in them.
    ASSERT_EQ(themed.pixelColor(8, 8), QColor(Qt::red)) << "the style does not take the theme's picture";
    EXPECT_EQ(shown, themed);
    EXPECT_EQ(file, styleFile);
}

}  // namespace
