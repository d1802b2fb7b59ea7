#include "charts/SecondCore.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace charts
{
namespace
{

// One thread, as long as the program runs, that computes rows for the chart being built. The
// allocator keeps memory freed by the last chart in the pool of the thread that allocated it; a
// lasting thread reuses it for the next chart, where a new thread each time could be given a
// fresh pool while the old one stayed reserved (about a third more memory at the peak).
class SecondCore
{
public:
    SecondCore() = default;
    ~SecondCore()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_one();
    }

    SecondCore(const SecondCore&) = delete;
    SecondCore& operator=(const SecondCore&) = delete;

    std::future<std::vector<ChartRow>> Compute(std::function<std::vector<ChartRow>()> rows)
    {
        Job job(std::move(rows));
        std::future<std::vector<ChartRow>> result = job.get_future();
        {
            const std::lock_guard lock(m_mutex);
            m_jobs.push_back(std::move(job));
        }
        m_wake.notify_one();
        return result;
    }

private:
    using Job = std::packaged_task<std::vector<ChartRow>()>;

    void Run()
    {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
                if (m_jobs.empty())
                    return;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            job();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    bool m_stopping = false;
    std::jthread m_thread{[this] { Run(); }}; // last: it starts with the members above made
};

} // namespace

std::future<std::vector<ChartRow>> ComputeOnSecondCore(std::function<std::vector<ChartRow>()> rows)
{
    static SecondCore core;
    return core.Compute(std::move(rows));
}

} // namespace charts
