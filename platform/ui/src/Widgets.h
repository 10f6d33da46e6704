#pragma once
// Private to platform/ui: the Qt widgets behind the window classes. Each one hands its events to the
// framework first (WndFramework::Filter) and paints through it, so the bound objects see them.
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "WndImpl.h"

template <class Base>
class Hooked : public Base {
public:
    using Base::Base;

protected:
    bool event(QEvent* e) override {
        if (WndFramework::Filter(this, e)) return true;
        return Base::event(e);
    }
    void paintEvent(QPaintEvent* e) override {
        WndFramework::Paint(this, [&] { Base::paintEvent(e); });
    }
};

// Marks that a click changes the state, so the change is reported once, by the click.
void MarkClicking(QWidget* w);

// A check box or radio takes a click anywhere in its window, as the system's do, not only on its
// circle or box and the width of its label.
class RadioWidget : public Hooked<QRadioButton> {
public:
    using Hooked<QRadioButton>::Hooked;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void nextCheckState() override {
        MarkClicking(this);
        QRadioButton::nextCheckState();
    }
};

// Windows' three-state order: unchecked, checked, indeterminate.
class CheckWidget : public Hooked<QCheckBox> {
public:
    using Hooked<QCheckBox>::Hooked;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void nextCheckState() override {
        MarkClicking(this);
        if (!isTristate()) return QCheckBox::nextCheckState();
        switch (checkState()) {
            case Qt::Unchecked:
                setCheckState(Qt::Checked);
                break;
            case Qt::Checked:
                setCheckState(Qt::PartiallyChecked);
                break;
            default:
                setCheckState(Qt::Unchecked);
                break;
        }
    }
};

class MultiEditWidget : public Hooked<QPlainTextEdit> {
public:
    using Hooked<QPlainTextEdit>::Hooked;

protected:
    bool viewportEvent(QEvent* e) override;
};

// Statics, up-downs, tab strips and dialogs paint themselves entirely through the framework.
class PlainWidget : public QWidget {
public:
    using QWidget::QWidget;

protected:
    bool event(QEvent* e) override {
        if (WndFramework::Filter(this, e)) return true;
        return QWidget::event(e);
    }
    void paintEvent(QPaintEvent* e) override;
};

void PaintNativeStatic(WndImpl* impl, CDC* dc);
void PaintNativeUpDown(WndImpl* impl, QWidget* w, QPainter& p);
bool TabArrowPress(WndImpl* impl, CPoint pt);
void PaintNativeTabs(WndImpl* impl, CDC* dc);
// The scroll arrows of a tab row that does not fit, drawn over the tabs; nothing on other windows.
void PaintTabArrows(WndImpl* impl, CDC* dc);
void ApplyCtlColor(WndImpl* impl, QWidget* w, UINT kind);
// Installs Qt's translation of the resources' language and makes that language the framework's
// locale (once per change of language), for the texts, numbers and dates of Qt's own boxes and dialogs.
void UseFrameworkLanguage();
// A file or folder dialog made after UseFrameworkLanguage: Qt's own, with its file list written in the
// framework's locale.
void PrepareFileDialog(QFileDialog& dialog);
