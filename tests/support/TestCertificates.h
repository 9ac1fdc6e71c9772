// A certificate authority made for the run and a server certificate for "localhost" issued by
// it, for tests that speak TLS to a local server (the mail tests' SMTP server, the restaurant
// partner's stand-in, the route services' stand-in), made once per test suite; the way such a
// server script is started is in ScriptServer.h.
#pragma once
#include "support/ScriptServer.h"

#include <gtest/gtest.h>
#include <memory>

namespace brv::test {

// A test suite's certificates, made once for the suite; none when openssl failed (the
// failure is reported). Base is the suite's own fixture.
template <typename Base = ::testing::Test>
class WithTestCertificates : public Base {
protected:
    static inline std::unique_ptr<TestCertificates> certs;
    static void SetUpTestSuite() {
        certs = std::make_unique<TestCertificates>();
        QString failure;
        if (!certs->make(&failure)) {
            ADD_FAILURE() << failure.toStdString();
            certs.reset();
        }
    }
    static void TearDownTestSuite() { certs.reset(); }
};

} // namespace brv::test
