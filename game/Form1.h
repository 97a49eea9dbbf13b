#pragma once

#include "Form1Layout.h"
#include "Module1.h"

#include "forms/Elements.h"
#include "forms/Window.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

class Form2;
class Form3;
class QAction;

namespace forms {
class Surface;
}

// The class of the forms layer that stands for each kind of stored element.
template <form1::Kind kind>
using ElementClass = std::conditional_t<
    kind == form1::Kind::PictureBox, forms::PictureBox,
    std::conditional_t<kind == form1::Kind::Image, forms::Image, forms::Label>>;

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
    std::vector<std::unique_ptr<forms::Element>> elements_; // as form1::Elements: front to back

    // The element at `index` of form1::Elements, as the class its kind makes.
    template <std::size_t index>
    ElementClass<form1::Elements[index].kind>& Stored()
    {
        return static_cast<ElementClass<form1::Elements[index].kind>&>(*elements_[index]);
    }

public:
    // The elements that the game's code reaches by name; the name is looked
    // up in form1::Elements while compiling, and the class must match its kind.
    forms::PictureBox& Picture1 = Stored<form1::IndexOf("Picture1")>(); // eater facing right
    forms::PictureBox& Picture2 = Stored<form1::IndexOf("Picture2")>(); // facing down
    forms::PictureBox& Picture3 = Stored<form1::IndexOf("Picture3")>(); // facing left
    forms::PictureBox& Picture4 = Stored<form1::IndexOf("Picture4")>(); // facing up
    forms::PictureBox& Picture5 = Stored<form1::IndexOf("Picture5")>(); // chaser
    forms::Label& Label2 = Stored<form1::IndexOf("Label2")>();          // points line
    forms::Image& Image4 = Stored<form1::IndexOf("Image4")>();          // the first dot tested
    forms::Image& Image6 = Stored<form1::IndexOf("Image6")>();          // the dot below the start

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
