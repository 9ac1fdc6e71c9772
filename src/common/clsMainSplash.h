// The splash window that start-up shows while the database opens. The program holds its
// one clsMainSplash in App().SplashScreen; releasing that (or double-clicking the logo)
// closes the window.
#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>

class QLabel;

namespace brv {

class frmMainSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmMainSplash(QWidget* parent = nullptr);

    QLabel* imgLogo;

    // Shows the window, not modal, and paints it at once. The application object is not used.
    void DoShow(QObject* application = nullptr);
    // Releases App().SplashScreen, which closes this window.
    void imgLogo_DblClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class clsMainSplash : public QObject {
    Q_OBJECT
public:
    // Creates its own splash window, not shown yet.
    clsMainSplash();
    ~clsMainSplash() override;

    void Show(QObject* application = nullptr);
    frmMainSplash* window() const { return m_window; }

private:
    QPointer<frmMainSplash> m_window;
};

} // namespace brv
