#include "app/DUVUzizApp.h"

// The one application object of the program.
CDUVUzizApp theApp;

int main(int argc, char** argv)
{
    return AfxWinMain(argc, argv, MIRSEKDOF_APP_ID);
}
