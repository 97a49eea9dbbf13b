/*
 * Assembles the game window from the table in Form1Layout.h and sets the state that a game starts
 * from; the ticks named in the constructor then play it. The elements are made once, with the
 * object, and outlast an unloading of the window, while Build makes a new menu and a new surface
 * that is handed raw pointers to those same elements. So surface_ is set only from Build until
 * Unloading.
 */
#include "Form1.h"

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

namespace {

// The result keeps the order and length of form1::Elements. Form1::Stored casts by index with no
// check at run time, so a kind without a case here would shift the later elements and bind
// references to the wrong objects.
std::vector<std::unique_ptr<forms::Element>> BuildElements()
{
    std::vector<std::unique_ptr<forms::Element>> elements;
    for (const form1::StoredElement& stored : form1::Elements) {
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
            elements.push_back(
                std::make_unique<forms::Label>(name, stored.left, stored.top, stored.width, stored.height));
            break;
        }
    }
    return elements;
}

} // namespace

// elements_ has to stay declared ahead of the references Picture1 to Image6, which are bound from
// it, and those ahead of eaters_, which takes their addresses: members are initialized in the
// order of declaration.
Form1::Form1(Module1& module1)
    : elements_(BuildElements()), module1_(module1), eaters_{&Picture1, &Picture2, &Picture3, &Picture4}
{
    // Form1Layout.h checks that every dot is an image.
    for (std::size_t i = 0; i < form1::Dots.size(); ++i) {
        const form1::DotCell& cell = form1::Dots[i];
        dots_[i] = {static_cast<forms::Image*>(elements_[cell.element].get()), int16_t(cell.top),
                    int16_t(cell.left)};
    }
    DeclareTimer(250, [this] { PlayerTick(); }); // Timer1
    DeclareTimer(50, [this] { DotTick(); });     // Timer2
    DeclareTimer(200, [this] { ChaserTick(); }); // Timer3
}

Form1::~Form1()
{
    // Still set only if the window was built and Unloading has not run. The surface was given raw
    // pointers to elements_, which go with this object.
    if (surface_)
        surface_->detach();
}

QString Form1::Caption()
{
    return QString(79, u' ') + QStringLiteral("GOBLUX") + QString(55, u' ') + AuthorWebAddress();
}

QWidget* Form1::Build()
{
    auto* window = new QWidget(nullptr, forms::FixedDialogFlags());
    window->setWindowTitle(Caption());

    auto* menuBar = new QMenuBar(window);
    QMenu* menu = menuBar->addMenu(QStringLiteral("menu"));
    menu->setObjectName(QStringLiteral("menu"));
    // The object name is what menuItem searches for, so it must stay unique in the window; the
    // caption can change freely.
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

    std::vector<forms::Element*> stack;
    for (const auto& element : elements_)
        stack.push_back(element.get());
    surface_ = new forms::Surface(
        forms::TwipsRect(0, 0, form1::ClientWidth, form1::ClientHeight).size(), Qt::black,
        &assets::GamePicture(assets::Picture::Window), std::move(stack));

    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    layout->addWidget(surface_);
    // The window takes the size its contents ask for, surface plus menu bar, and the user can't
    // resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return window;
}

void Form1::Loaded() { LoadGame(); }

void Form1::Unloading()
{
    // The elements stay with the window object; the surface goes.
    surface_->detach();
    // Keeps the destructor from detaching a second time, and makes surface() return null while
    // unloaded.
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
    // The corner of row 0, column 0 of the maze. ClassifyCell matches exact corners only, so a
    // start position must be 50 plus a multiple of 620.
    module1_.PosTop = 50;
    module1_.PosLeft = 50;
    // Row 5, column 7: 50 + 5 * 620 = 3150 and 50 + 7 * 620 = 4390.
    Picture5.setTop(3150);
    Picture5.setLeft(4390);
    Picture1.setTop(ToSingle(module1_.PosTop));
    Picture1.setLeft(ToSingle(module1_.PosLeft));
    Picture1.setVisible(true);
    // The other three wait hidden; PlayerTick places a sprite before it shows it.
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
    // Made at the first use and then kept, so choosing the item again shows the same instance.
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
