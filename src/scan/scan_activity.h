#pragma once

namespace tunelode::scan {

// Whether a scan is under way anywhere in the program. Scans pump events,
// so a second scan could otherwise start inside the first one.
class ScanActivity {
public:
    class Claim {
    public:
        explicit Claim(ScanActivity& activity) : activity_(activity) { activity_.running_ = true; }
        ~Claim() { activity_.running_ = false; }
        Claim(const Claim&) = delete;
        Claim& operator=(const Claim&) = delete;

    private:
        ScanActivity& activity_;
    };

    bool running() const { return running_; }

private:
    bool running_ = false;
};

} // namespace tunelode::scan
