// One tab plays at a time. The tab that plays holds a Web Lock; another tab waits for it and offers
// "Play here". Taking the game over asks the playing tab (over a BroadcastChannel) to save, stop and
// let go; a tab that does not answer in time has the lock taken from it. A tab that lost the lock is
// told and never writes again.

const LOCK_NAME = 'thornvale-game';
const CHANNEL_NAME = 'thornvale-game';
// The lock is usually free again this soon after a reload; only a longer wait means another tab.
const RELOAD_GRACE_MS = 1000;
// How long the playing tab has to save and let go before the lock is taken from it.
const HAND_OVER_MS = 5000;
// A tab that lost the lock and is asked to play again reloads with this mark, and asks at once.
const TAKE_OVER_MARK = 'thornvale.takeOver';

type Message = { type: 'take-over'; from: string } | { type: 'taken'; by: string };

interface LockManagerLike {
  request(
    name: string,
    options: { signal?: AbortSignal; steal?: boolean },
    callback: (lock: unknown) => Promise<void>,
  ): Promise<void>;
}

export class GameLock {
  readonly id = Math.random().toString(36).slice(2);
  private readonly locks: LockManagerLike | null;
  private readonly channel: BroadcastChannel | null;
  private held = false;
  private release: (() => void) | null = null;
  private waiting: AbortController | null = null;
  private handingOver = false;
  /** The playing tab is asked to give way: save, stop, then the lock is released. */
  onHandOver: (() => Promise<void>) | null = null;
  /** The lock was taken from this tab without a hand-over. */
  onLost: (() => void) | null = null;

  constructor() {
    this.locks = (globalThis.navigator as { locks?: LockManagerLike } | undefined)?.locks ?? null;
    this.channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel(CHANNEL_NAME) : null;
    this.channel?.addEventListener('message', (e: MessageEvent<Message>) => this.onMessage(e.data));
  }

  isHeld(): boolean {
    return this.held;
  }

  /**
   * Resolves once this tab holds the lock. While another tab holds it (past a short grace, since a
   * reloaded page may find its old self still letting go), onWaiting is called once.
   */
  acquire(onWaiting: () => void): Promise<void> {
    if (!this.locks) {
      console.warn('Thornvale: this browser has no Web Locks; two tabs could both write the save.');
      this.held = true;
      return Promise.resolve();
    }
    let takeOver = false;
    try {
      takeOver = sessionStorage.getItem(TAKE_OVER_MARK) === '1';
      sessionStorage.removeItem(TAKE_OVER_MARK);
    } catch {
      // Without session storage a reload asks again.
    }
    return new Promise((granted) => {
      const timer = setTimeout(() => {
        if (!this.held) onWaiting();
      }, RELOAD_GRACE_MS);
      this.queue(() => {
        clearTimeout(timer);
        granted();
      });
      if (takeOver) this.takeOver();
    });
  }

  /** "Play here": the playing tab hands the game over, or has it taken after HAND_OVER_MS. */
  takeOver(): void {
    if (this.held || !this.locks) return;
    this.post({ type: 'take-over', from: this.id });
    setTimeout(() => {
      if (this.held || !this.locks) return;
      // No answer: the other tab is stuck or frozen. The lock is taken; if it wakes it learns so.
      this.waiting?.abort();
      this.waiting = null;
      this.request({ steal: true }, () => this.post({ type: 'taken', by: this.id }));
    }, HAND_OVER_MS);
  }

  /** A tab that lost the lock plays again: it reloads and asks for the game at once. */
  static reloadToPlayHere(): void {
    try {
      sessionStorage.setItem(TAKE_OVER_MARK, '1');
    } catch {
      // It then waits for the other tab to close.
    }
    location.reload();
  }

  private queue(onGranted: () => void): void {
    this.waiting = new AbortController();
    this.request({ signal: this.waiting.signal }, onGranted);
  }

  private request(options: { signal?: AbortSignal; steal?: boolean }, onGranted: () => void): void {
    this.locks!
      .request(LOCK_NAME, options, () => {
        this.held = true;
        this.waiting = null;
        onGranted();
        return new Promise<void>((resolve) => (this.release = resolve));
      })
      .catch(() => {
        // Aborted while waiting (this tab stole instead), or stolen while held.
        this.lost();
      });
  }

  private onMessage(message: Message): void {
    if (!message || typeof message !== 'object') return;
    if (message.type === 'take-over' && message.from !== this.id && this.held && !this.handingOver) {
      this.handingOver = true;
      const handOver = this.onHandOver ?? (() => Promise.resolve());
      void handOver()
        .catch((e: unknown) => console.error('Thornvale: handing the game over failed.', e))
        .finally(() => this.letGo());
    } else if (message.type === 'taken' && message.by !== this.id && this.held) {
      this.lost();
    }
  }

  private letGo(): void {
    this.held = false;
    this.release?.();
    this.release = null;
  }

  private lost(): void {
    if (!this.held) return;
    this.held = false;
    this.release = null;
    this.onLost?.();
  }

  private post(message: Message): void {
    this.channel?.postMessage(message);
  }
}
