// The preview window: how the engine would be presented, with a fixed
// background picture, the texture "loco.ace" of the engine's folder and the
// engine's description text. Esc closes it.
#pragma once

#include <QDialog>

#include <string>

class QLabel;
class TACEImage;
class TEngDocument;

class TFrmPreview : public QDialog {
    Q_OBJECT
public:
    explicit TFrmPreview(QWidget* owner = nullptr);
    ~TFrmPreview() override;

    // Loads the document's texture (when there is one) and description;
    // an unreadable texture raises the ACE graphic's error.
    void ShowDocument(const TEngDocument& document);

    QLabel* Image1;
    TACEImage* ACEImage2;
    QLabel* Label1;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormKeyPress(QKeyEvent* event);
};

// "loco.ace" in the folder of the vehicle file, matched without regard to
// case when the exact name is absent; empty when there is none.
std::string LocoTextureFile(const std::string& vehicleFileName);

// The background picture stored with the window (800 x 600).
QImage PreviewBackground();
