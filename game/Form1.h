#pragma once

#include "Module1.h"

#include "forms/Elements.h"
#include "forms/Window.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class Form2;
class Form3;
class QAction;

namespace forms {
class Surface;
}

// The game window: the play field with its walls, dots, sprites and points
// line, the menu, and the three timers that drive the game.
class Form1 : public forms::Window
{
public:
    explicit Form1(Module1& module1);
    ~Form1() override;

    // Load handler: the start of the game.
    void LoadGame();
    // Timer1, every 250 ms: the arrow keys move the player.
    void PlayerTick();
    // Timer2, every 50 ms: dots, points and capture.
    void DotTick();
    // Timer3, every 200 ms: the chaser's step.
    void ChaserTick();
    // The menu's items.
    void QuitGame();
    void ShowControlsHelp();
    void ShowAbout();

    // The single instances of the information windows, once the menu made them.
    Form2* ControlsHelp() const { return form2_.get(); }
    Form3* About() const { return form3_.get(); }

    // The play field while the window is loaded.
    forms::Surface* surface() const;
    // A menu item by its name ("commandes", "apropos", ...) while loaded.
    QAction* menuItem(const char* name) const;

    // The caption: "GOBLUX" and the author's address, spaced out as stored.
    static QString Caption();

    int16_t Points = 0;
    int16_t DistV = 0;
    int16_t DistH = 0;
    int16_t SideV = 0;
    int16_t SideH = 0;
    int16_t SavedTop = 0;
    int16_t SavedLeft = 0;

private:
    std::vector<std::unique_ptr<forms::Element>> elements_; // front to back

    template <typename T>
    T& Named(std::string_view name);

public:
    forms::PictureBox& Picture1; // eater facing right
    forms::PictureBox& Picture2; // facing down
    forms::PictureBox& Picture3; // facing left
    forms::PictureBox& Picture4; // facing up
    forms::PictureBox& Picture5; // chaser
    forms::Label& Label2;        // points line
    forms::Image& Image1;
    forms::Image& Image2;
    forms::Image& Image3;
    forms::Image& Image4;
    forms::Image& Image5;
    forms::Image& Image6;
    forms::Image& Image7;
    forms::Image& Image8;
    forms::Image& Image9;
    forms::Image& Image10;
    forms::Image& Image11;
    forms::Image& Image12;
    forms::Image& Image13;
    forms::Image& Image14;
    forms::Image& Image15;
    forms::Image& Image16;
    forms::Image& Image17;
    forms::Image& Image18;
    forms::Image& Image19;
    forms::Image& Image20;
    forms::Image& Image21;
    forms::Image& Image22;
    forms::Image& Image23;
    forms::Image& Image24;
    forms::Image& Image25;
    forms::Image& Image26;
    forms::Image& Image27;

    // Every element, the frontmost first.
    const std::vector<std::unique_ptr<forms::Element>>& elements() const { return elements_; }

protected:
    QWidget* Build() override;
    void Loaded() override;
    void Unloading() override;

private:
    struct Dot
    {
        forms::Image* image;
        int16_t top, left;
    };

    Module1& module1_;
    std::array<forms::PictureBox*, 4> eaters_; // Picture1 to Picture4
    std::array<Dot, 20> dots_;
    forms::Surface* surface_ = nullptr;
    std::unique_ptr<Form2> form2_;
    std::unique_ptr<Form3> form3_;
};
