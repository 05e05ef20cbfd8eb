// The descriptor owner: one owner at a time, closed when the owner goes,
// handed on by a move, given up by release().
#include "core/unique_fd.h"

#include <QTest>
#include <cerrno>
#include <fcntl.h>
#include <type_traits>
#include <unistd.h>

namespace {

// Whether `fd` names an open descriptor of this process.
bool isOpen(int fd) {
    return ::fcntl(fd, F_GETFD) != -1;
}

int openNull() {
    return ::open("/dev/null", O_RDONLY | O_CLOEXEC);
}

} // namespace

static_assert(!std::is_copy_constructible_v<UniqueFd> && !std::is_copy_assignable_v<UniqueFd>);
static_assert(std::is_nothrow_move_constructible_v<UniqueFd> &&
              std::is_nothrow_move_assignable_v<UniqueFd>);

class TestUniqueFd : public QObject {
    Q_OBJECT
  private slots:
    void closesWhenItGoes() {
        int fd = -1;
        {
            const UniqueFd owner(openNull());
            fd = owner.get();
            QVERIFY(owner.valid());
            QVERIFY(isOpen(fd));
        }
        QVERIFY(!isOpen(fd));
        QVERIFY(!UniqueFd().valid());
    }

    // A move hands the descriptor on open; the one moved from owns nothing
    // and closes nothing when it goes.
    void moveHandsItOn() {
        UniqueFd first(openNull());
        const int fd = first.get();
        UniqueFd second(std::move(first));
        QCOMPARE(second.get(), fd);
        QCOMPARE(first.get(), -1); // NOLINT(bugprone-use-after-move): what a move leaves
        { const UniqueFd gone(std::move(first)); }
        QVERIFY(isOpen(fd));
    }

    // Assigning over an owner closes what it held before.
    void moveAssignmentClosesTheOldOne() {
        UniqueFd kept(openNull());
        UniqueFd replaced(openNull());
        const int keptFd = kept.get();
        const int replacedFd = replaced.get();
        replaced = std::move(kept);
        QCOMPARE(replaced.get(), keptFd);
        QVERIFY(isOpen(keptFd));
        QVERIFY(!isOpen(replacedFd));
        UniqueFd& self = replaced;
        replaced = std::move(self);
        QCOMPARE(replaced.get(), keptFd);
        QVERIFY(isOpen(keptFd));
    }

    // release() gives the descriptor up open, and the owner closes nothing.
    void releaseGivesItUp() {
        int fd = -1;
        {
            UniqueFd owner(openNull());
            fd = owner.release();
            QVERIFY(!owner.valid());
        }
        QVERIFY(isOpen(fd));
        QCOMPARE(::close(fd), 0);
    }

    // close() reports what close(2) said: a failed close is not lost.
    void closeReportsTheError() {
        UniqueFd owner(openNull());
        QCOMPARE(owner.close(), 0);
        QVERIFY(!owner.valid());
        QCOMPARE(owner.close(), 0);
        const int fd = openNull();
        UniqueFd stale(fd);
        QCOMPARE(::close(fd), 0); // closed behind the owner's back
        QCOMPARE(stale.close(), EBADF);
    }
};

QTEST_APPLESS_MAIN(TestUniqueFd)
#include "test_unique_fd.moc"
