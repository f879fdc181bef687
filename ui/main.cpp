#include "form1.h"
#include "platform.h"

int main(int argc, char** argv)
{
    lumavek::ui::Application app(argc, argv);
    lumavek::ui::TForm1 form;
    form.show();
    return app.exec();
}
