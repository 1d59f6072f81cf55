// The floor of corvane-cli's start-up: a program that loads Qt Core and makes
// its application object, which every command of the tool needs for its
// translations, and does nothing else. scripts/bench-cli.sh times it.
#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    return 0;
}
