#include "form1.h"
#include "platform.h"

int main(int argc, char** argv)
{
    lumavek::ui::Application app(argc, argv);
    // Every picture lies below the program's own folder; without it the
    // windows would read from wherever a relative path leads.
    QString problem;
    if (lumavek::ui::ExecutableFolder(&problem).isEmpty()) {
        lumavek::ui::ReportError(problem);
        return 1;
    }
    lumavek::ui::TForm1 form;
    form.show();
    return app.exec();
}
