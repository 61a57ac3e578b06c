// The record book core.
