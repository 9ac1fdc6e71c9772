// Shared helpers of every window.
