#include "editor/app/StyleIcons.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <memory>

namespace {

// One picture of the Fusion style: the base name of its image files and the
// names an icon theme gives it (a theme that has one of them wins over the
// style's files).
struct TStylePicture {
    QStyle::StandardPixmap Picture;
    const char* Base;
    std::array<const char*, 2> ThemeNames;
};

const TStylePicture StylePictures[] = {
    {QStyle::SP_FileIcon, "file", {"text-x-generic", nullptr}},
    {QStyle::SP_DialogOpenButton, "standardbutton-open", {"folder-open", nullptr}},
    {QStyle::SP_DialogSaveButton, "standardbutton-save", {"document-save", nullptr}},
    {QStyle::SP_FileDialogDetailedView, "viewdetailed", {"view-list-details", "view_detailed"}},
    {QStyle::SP_ArrowBack, "left", {"go-previous", nullptr}},
    {QStyle::SP_ArrowForward, "right", {"go-next", nullptr}},
    {QStyle::SP_DialogCloseButton, "standardbutton-close", {"window-close", "dialog-close"}},
    {QStyle::SP_DialogHelpButton, "standardbutton-help", {"help-contents", "help"}},
};

// The sizes the style's files come in, in the order the style adds them.
constexpr std::array<int, 3> PictureSizes = {16, 32, 128};

QString PictureFile(const char* base, int size)
{
    return QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
        .arg(QLatin1String(base))
        .arg(size);
}

int Area(const QSize& size) { return size.width() * size.height(); }

// The files of one picture, decoded one by one as sizes are asked for. The
// decoded ones form a plain pixmap icon, which scales them and makes the
// disabled, active and selected looks; it always holds the file that the
// style's icon, holding every file, would choose for the size asked, so its
// choice among the files it holds is that same file.
class TStyleIconEngine final : public QIconEngine {
public:
    explicit TStyleIconEngine(const char* base) : FBase(base) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPaintDevice* device = painter->device();
        const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        QSize actual(PictureSizes[Choice(size)], PictureSizes[Choice(size)]);
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // The files have no high-resolution variants, so the scale does not
    // change the choice: only the size in device pixels does.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override
    {
        Decode(Choice(size));
        return FDecoded.pixmap(size, 1.0, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off)
            for (int size : PictureSizes)
                sizes.append(QSize(size, size));
        return sizes;
    }

    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("TStyleIconEngine"); }
    QIconEngine* clone() const override { return new TStyleIconEngine(*this); }

private:
    TStyleIconEngine(const TStyleIconEngine&) = default;

    // As Qt's pixmap icons choose: the smallest file that covers the area
    // asked for, else the largest.
    static size_t Choice(const QSize& size)
    {
        const int wanted = Area(size);
        size_t chosen = PictureSizes.size() - 1;
        for (size_t i = PictureSizes.size(); i-- > 0;)
            if (PictureSizes[i] * PictureSizes[i] >= wanted)
                chosen = i;
        return chosen;
    }

    void Decode(size_t index)
    {
        if (FDecodedSizes[index])
            return;
        FDecodedSizes[index] = true;
        QImageReader reader(PictureFile(FBase, PictureSizes[index]), "png");
        // The file is a PNG: without this, Qt first asks every image plug-in
        // whether it can read it, loading each plug-in to ask.
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            FDecoded.addPixmap(QPixmap::fromImage(image));
    }

    const char* FBase;
    std::array<bool, PictureSizes.size()> FDecodedSizes{};
    QIcon FDecoded;
};

const TStylePicture* OwnPicture(QStyle::StandardPixmap picture, const QStyle* style)
{
    // Only the Fusion style itself (not a style sheet or a proxy over it)
    // draws these from its files; arrows swap sides from right to left.
    if (!style || qstrcmp(style->metaObject()->className(), "QFusionStyle") != 0 || QGuiApplication::isRightToLeft())
        return nullptr;
    for (const TStylePicture& own : StylePictures) {
        if (own.Picture != picture)
            continue;
        if (!QIcon::themeName().isEmpty())
            for (const char* name : own.ThemeNames)
                if (name && QIcon::hasThemeIcon(QLatin1String(name)))
                    return nullptr;
        for (int size : PictureSizes)
            if (!QFile::exists(PictureFile(own.Base, size)))
                return nullptr;
        return &own;
    }
    return nullptr;
}

}  // namespace

QIcon StandardIcon(QStyle::StandardPixmap picture, const QWidget* widget)
{
    const QStyle* style = widget ? widget->style() : QApplication::style();
    if (const TStylePicture* own = OwnPicture(picture, style))
        return QIcon(new TStyleIconEngine(own->Base));
    return style->standardIcon(picture);
}
