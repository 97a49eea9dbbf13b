/*
 * Builds the game window, sets up the opening position and opens the information windows. The
 * constructor makes the elements from the layout table, resolves the named references and the dot
 * cells against them, and declares the three timers; Build makes the widget tree separately, and
 * Loaded hands over to LoadGame. The elements belong to this object and outlast a closed window,
 * while the surface showing them belongs to the widget and gets bare pointers, so it has to be
 * detached before either side goes away.
 */
#include "Form1.h"

#include "Form1Layout.h"

#include "assets/Pictures.h"
#include "forms/Arithmetic.h"
#include "forms/Surface.h"
#include "forms/Twips.h"
#include "info/AuthorAddress.h"
#include "info/Form2.h"
#include "info/Form3.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// Keeps the table's order, because Build passes the same sequence on as the stacking order, front
// first.
std::vector<std::unique_ptr<forms::Element>> BuildElements()
{
    std::vector<std::unique_ptr<forms::Element>> elements;
    for (const form1::StoredElement& stored : form1::Elements) {
        // The length is passed along because a string_view need not end in a null character.
        const QString name = QString::fromLatin1(stored.name.data(), qsizetype(stored.name.size()));
        switch (stored.kind) {
        case form1::Kind::PictureBox:
            elements.push_back(std::make_unique<forms::PictureBox>(
                name, float(stored.left), float(stored.top), float(stored.width), float(stored.height),
                &assets::GamePicture(stored.picture)));
            break;
        case form1::Kind::Image:
            elements.push_back(std::make_unique<forms::Image>(name, stored.left, stored.top, stored.width,
                                                              stored.height,
                                                              &assets::GamePicture(stored.picture)));
            break;
        case form1::Kind::Label:
            // A label takes no picture; the one stored in its table row is ignored.
            elements.push_back(
                std::make_unique<forms::Label>(name, stored.left, stored.top, stored.width, stored.height));
            break;
        }
    }
    return elements;
}

} // namespace

// A linear search by name. An unknown name throws logic_error and an element of another type
// throws bad_cast, so a mismatch with the layout table stops construction instead of leaving a bad
// reference.
template <typename T>
T& Form1::Named(std::string_view name)
{
    for (const auto& element : elements_)
        if (element->name() == QLatin1String(name.data(), qsizetype(name.size())))
            return dynamic_cast<T&>(*element);
    throw std::logic_error("Form1 has no element of that name");
}

// elements_ is declared ahead of the references, so it is filled before the first Named call. The
// references stay valid because the vector holds pointers to the elements, not the elements
// themselves.
Form1::Form1(Module1& module1)
    : elements_(BuildElements()), Picture1(Named<forms::PictureBox>("Picture1")),
      Picture2(Named<forms::PictureBox>("Picture2")), Picture3(Named<forms::PictureBox>("Picture3")),
      Picture4(Named<forms::PictureBox>("Picture4")), Picture5(Named<forms::PictureBox>("Picture5")),
      Label2(Named<forms::Label>("Label2")), Image1(Named<forms::Image>("Image1")),
      Image2(Named<forms::Image>("Image2")), Image3(Named<forms::Image>("Image3")),
      Image4(Named<forms::Image>("Image4")), Image5(Named<forms::Image>("Image5")),
      Image6(Named<forms::Image>("Image6")), Image7(Named<forms::Image>("Image7")),
      Image8(Named<forms::Image>("Image8")), Image9(Named<forms::Image>("Image9")),
      Image10(Named<forms::Image>("Image10")), Image11(Named<forms::Image>("Image11")),
      Image12(Named<forms::Image>("Image12")), Image13(Named<forms::Image>("Image13")),
      Image14(Named<forms::Image>("Image14")), Image15(Named<forms::Image>("Image15")),
      Image16(Named<forms::Image>("Image16")), Image17(Named<forms::Image>("Image17")),
      Image18(Named<forms::Image>("Image18")), Image19(Named<forms::Image>("Image19")),
      Image20(Named<forms::Image>("Image20")), Image21(Named<forms::Image>("Image21")),
      Image22(Named<forms::Image>("Image22")), Image23(Named<forms::Image>("Image23")),
      Image24(Named<forms::Image>("Image24")), Image25(Named<forms::Image>("Image25")),
      Image26(Named<forms::Image>("Image26")), Image27(Named<forms::Image>("Image27")),
      module1_(module1), eaters_{&Picture1, &Picture2, &Picture3, &Picture4}
{
    // Caches image pointers and cells so that the dot tick needs no name lookup. dots_ has 20
    // places, and the table must not grow beyond that.
    for (std::size_t i = 0; i < form1::Dots.size(); ++i) {
        const form1::DotCell& cell = form1::Dots[i];
        dots_[i] = {&Named<forms::Image>(cell.image), int16_t(cell.top), int16_t(cell.left)};
    }
    // Per second this asks for four player ticks, twenty dot ticks and five chaser ticks, so dots
    // and capture are tested more often than either side moves.
    DeclareTimer(250, [this] { PlayerTick(); }); // Timer1
    DeclareTimer(50, [this] { DotTick(); });     // Timer2
    DeclareTimer(200, [this] { ChaserTick(); }); // Timer3
}

Form1::~Form1()
{
    // The body runs before elements_ is destroyed, so the surface is cut off while its pointers
    // are still valid. It is null when no window is loaded.
    if (surface_)
        surface_->detach();
}

QString Form1::Caption()
{
    // The address starts after 79 + 6 + 55 = 140 characters.
    return QString(79, u' ') + QStringLiteral("GOBLUX") + QString(55, u' ') + AuthorWebAddress();
}

QWidget* Form1::Build()
{
    auto* window = new QWidget(nullptr, forms::FixedDialogFlags());
    window->setWindowTitle(Caption());

    auto* menuBar = new QMenuBar(window);
    QMenu* menu = menuBar->addMenu(QStringLiteral("menu"));
    menu->setObjectName(QStringLiteral("menu"));
    // The object name is the key by which menuItem finds the action; the caption can differ, as
    // with "apropos" and "a propos".
    const auto addItem = [&](const char* name, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    Bind(addItem("commandes", QStringLiteral("commandes")), &QAction::triggered,
         [this] { ShowControlsHelp(); });
    Bind(addItem("apropos", QStringLiteral("a propos")), &QAction::triggered,
         [this] { ShowAbout(); });
    addItem("liensinter", QStringLiteral("liens internet")); // bound to nothing
    menu->addSeparator()->setObjectName(QStringLiteral("barre"));
    Bind(addItem("quitter", QStringLiteral("quitter")), &QAction::triggered,
         [this] { QuitGame(); });

    // Bare pointers in stacking order; ownership stays with elements_.
    std::vector<forms::Element*> stack;
    for (const auto& element : elements_)
        stack.push_back(element.get());
    surface_ = new forms::Surface(
        forms::TwipsRect(0, 0, form1::ClientWidth, form1::ClientHeight).size(), Qt::black,
        &assets::GamePicture(assets::Picture::Window), std::move(stack));

    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // As the layout's menu bar it gets its own height above the surface, so it covers no part of
    // the play field.
    layout->setMenuBar(menuBar);
    layout->addWidget(surface_);
    // Ties the window to the layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return window;
}

void Form1::Loaded() { LoadGame(); }

void Form1::Unloading()
{
    // The elements stay with the window object; the surface goes.
    surface_->detach();
    // Cleared so that the destructor does not detach a surface that is gone, and surface() reports
    // none.
    surface_ = nullptr;
}

forms::Surface* Form1::surface() const { return surface_; }

QAction* Form1::menuItem(const char* name) const
{
    return isLoaded() ? widget()->findChild<QAction*>(QLatin1String(name)) : nullptr;
}

void Form1::LoadGame()
{
    using forms::ToSingle;
    // 50, 50 is the corner of row 0, column 0. Moves add or subtract 620, so a start off the grid
    // would stay off it and match no cell or dot.
    module1_.PosTop = 50;
    module1_.PosLeft = 50;
    // Row 5, column 7: 50 + 5 * 620 = 3150 and 50 + 7 * 620 = 4390. This replaces the layout's
    // 3180, 3690, which is no cell corner.
    Picture5.setTop(3150);
    Picture5.setLeft(4390);
    Picture1.setTop(ToSingle(module1_.PosTop));
    Picture1.setLeft(ToSingle(module1_.PosLeft));
    Picture1.setVisible(true);
    // The four eaters are one player drawn in four directions. Picture1 is the one shown at the
    // start, until PlayerTick swaps sprites.
    for (forms::PictureBox* eater : {&Picture2, &Picture3, &Picture4}) {
        eater->setTop(ToSingle(module1_.PosTop));
        eater->setLeft(ToSingle(module1_.PosLeft));
        eater->setVisible(false);
    }
    Points = 0;
}

void Form1::QuitGame() { Unload(); }

void Form1::ShowControlsHelp()
{
    // Made on first use and then kept, so choosing the item again shows the same window object.
    if (!form2_)
        form2_ = std::make_unique<Form2>();
    form2_->Show();
}

void Form1::ShowAbout()
{
    if (!form3_)
        form3_ = std::make_unique<Form3>();
    form3_->Show();
}
