#pragma once

#include <QWidget>

// The first tab in development mode: tips for using the program.
class TWInfoPage : public QWidget {
    Q_OBJECT

public:
    explicit TWInfoPage(QWidget* parent = nullptr);
};
