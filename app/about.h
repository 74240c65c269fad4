#pragma once
// Tabout: the about box. A fixed dialog beside the main window: the picture
// (a click on it closes the box), the icon, the name and the credits, which
// scroll up for as long as the program runs, shown or not.

#include <QByteArray>
#include <QPropertyAnimation>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>

class QLabel;

namespace sonari {

class Tabout : public QWidget {
    Q_OBJECT
  public:
    // With the picture carried in the program.
    explicit Tabout(QWidget* parent = nullptr);
    // With the JPEG `picture`; bytes that do not decode give a box without
    // a picture.
    explicit Tabout(const QByteArray& picture, QWidget* parent = nullptr);

    // Shows the box right of `mainFrame` (same top) and fades it in; again
    // while shown, it moves back there and fades in again.
    void ShowBeside(const QRect& mainFrame);
    // Why the picture is missing; empty when it shows. The picture is
    // decoded in the box's first show (or here, when asked before that).
    const QString& PictureError();

    void FormCreate();
    void tmr1Timer();
    void Img1Click();

    QLabel* Img1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QTimer tmr1;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    int OuterHeight() const;
    // Decodes the picture into Img1, once.
    void LoadPicture();

    QByteArray m_picture;  // the JPEG until it is decoded
    bool m_pictureLoaded = false;
    QString m_pictureError;
    QPropertyAnimation m_fade;
};

}  // namespace sonari
