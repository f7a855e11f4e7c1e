import { afterEach, describe, expect, it, vi } from 'vitest';
import { EngineLog } from '../src/services/log';

describe('the engine log in the page', () => {
  afterEach(() => vi.restoreAllMocks());

  it('keeps traces out of a release build console but keeps them', () => {
    const log = vi.spyOn(console, 'log').mockImplementation(() => undefined);
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    const error = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const release = new EngineLog(false);
    release.write(0, 'deltaTime: -117');
    release.write(1, 'a warning');
    release.write(2, 'an error');
    expect(log).not.toHaveBeenCalled();
    expect(warn).toHaveBeenCalledWith('a warning');
    expect(error).toHaveBeenCalledWith('an error');
    expect(release.lines.map((l) => l.text)).toEqual(['deltaTime: -117', 'a warning', 'an error']);

    new EngineLog(true).write(0, 'a trace');
    expect(log).toHaveBeenCalledWith('a trace');
  });

  it('keeps only the last lines', () => {
    vi.spyOn(console, 'log').mockImplementation(() => undefined);
    const log = new EngineLog(false);
    for (let i = 0; i < EngineLog.kept + 20; i++) log.write(0, `line ${i}`);
    expect(log.lines).toHaveLength(EngineLog.kept);
    expect(log.lines[0].text).toBe('line 20');
  });
});
