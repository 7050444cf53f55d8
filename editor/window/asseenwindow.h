// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display/asseen.h"

#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class QCheckBox;
class QLabel;
class QSlider;
class QTimer;

namespace whirlan::editor {

// The picture drawn as the display view shows it, fitted to the widget and
// turned by an angle.
class AsSeenPicture : public QWidget {
    Q_OBJECT
public:
    explicit AsSeenPicture(QWidget* parent = nullptr);

    void setImage(const QImage& image);
    const QImage& image() const { return m_image; }
    // Clockwise on the screen, in radians.
    void setTurn(double angle);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    double m_turn = 0;
};

// "As the Display Shows It": beside the canvas, the picture as a viewer sees
// the spinning display, following every change. The viewing distance sets
// the blur; "Turn" rotates the picture at a chosen speed, to judge it in
// motion.
class AsSeenWindow : public QWidget {
    Q_OBJECT
public:
    explicit AsSeenWindow(QWidget* parent = nullptr);
    ~AsSeenWindow() override;

    // The colour index of every cell (8192 of them, cell 1 first). The view
    // is drawn once the events of the moment are handled, so a burst of
    // changes costs one drawing.
    void showPicture(const std::uint8_t* colourIndices);
    // Draws now what showPicture asked for, if anything.
    void drawPending();

    double viewingSigma() const;

private:
    void draw();
    void turnStep();
    void showTurnSpeed();

    display::AsSeenView m_view;
    std::unique_ptr<display::CellLights> m_light;
    std::array<std::uint8_t, display::kCellCount> m_shown{};
    bool m_pending = false;
    bool m_drawn = false;
    AsSeenPicture* m_picture = nullptr;
    QSlider* m_distance = nullptr;
    QLabel* m_distanceValue = nullptr;
    QCheckBox* m_turn = nullptr;
    QSlider* m_turnSpeed = nullptr;
    QLabel* m_turnSpeedValue = nullptr;
    QTimer* m_drawTimer = nullptr;
    QTimer* m_turnTimer = nullptr;
    QElapsedTimer m_turnClock;
    double m_turnAngle = 0;
};

}  // namespace whirlan::editor
