/*
 * Passes the command line to RunCorvane and exits with its result.
 */
#include "editor/app/Application.h"

int main(int argc, char* argv[])
{
    return RunCorvane(argc, argv);
}
