// Horolux for Windows: prints a paper sundial for one place on one day.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    HICON icon = LoadIconW(instance, L"MAINICON");
    WNDCLASSEXW windowClass{sizeof(windowClass)};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon;
    windowClass.lpszClassName = L"HoroluxSkeleton";
    RegisterClassExW(&windowClass);
    HWND window = CreateWindowExW(0, L"HoroluxSkeleton", L"Horolux ", WS_OVERLAPPEDWINDOW,
                                  CW_USEDEFAULT, CW_USEDEFAULT, 331, 498, nullptr, nullptr,
                                  instance, nullptr);
    ShowWindow(window, showCommand);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}
