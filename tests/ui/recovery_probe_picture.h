#pragma once

#include <string>
#include <vector>

// The picture recovery_probe keeps, and the name of the file it came from.
inline std::vector<std::string> probePicture() {
    return {"  ====", "  =  =   \xe9t\xe9", "", "  ====  ", "\x01\x7f\x80\xff"};
}
inline const char* const kProbeSourceName = "/home/dessinateur/sonde é.txt";
