#include "support/ResString.h"

std::string LoadResString(PResStringRec resource)
{
    return resource && resource->Text ? std::string(resource->Text) : std::string();
}
