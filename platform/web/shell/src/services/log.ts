// The engine's log in the page. The last lines are kept for diagnosis (window.thornvale.services.log),
// warnings and errors always reach the browser console, and the traces (info) only in a development
// build: a player's console stays quiet.

export interface LogLine {
  level: number;
  text: string;
}

export class EngineLog {
  static readonly kept = 500;
  readonly lines: LogLine[] = [];

  constructor(private readonly development: boolean) {}

  write(level: number, text: string): void {
    this.lines.push({ level, text });
    if (this.lines.length > EngineLog.kept) this.lines.splice(0, this.lines.length - EngineLog.kept);
    if (level >= 2) console.error(text);
    else if (level === 1) console.warn(text);
    else if (this.development) console.log(text);
  }
}
