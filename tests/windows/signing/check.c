/* A Windows program and DLL to sign: any PE file does. */
__declspec(dllexport) int check_value(void) { return 42; }

int main(void) { return check_value() == 42 ? 0 : 1; }
