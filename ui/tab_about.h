#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QVBoxLayout;

// The "About" page: static texts only.
class TabAbout : public QWidget {
    Q_OBJECT

public:
    explicit TabAbout(QWidget* parent = nullptr);

    QVBoxLayout* pageLayout;
    QGroupBox* groupBox;
    QVBoxLayout* groupLayout;
    QLabel* creditsLabel;
    QLabel* titleLabel;
    QLabel* descriptionLabel;
    QLabel* licenceLabel;

private:
    QLabel* addPlainLabel(const QString& text);
};
