// The background music: one audio element looping a track. Browsers refuse to start sound before
// the player touched the page, and a track is most of a first visit's download, so nothing is
// fetched until the first touch or key after the game asked for the music. The music pauses while
// the page is hidden (a forgotten tab stays asleep) and goes on when it shows again. Tracks are Opus
// where the browser plays it, MP3 elsewhere.

export class LoopAudio {
  private el: HTMLAudioElement | null = null;
  private track = '';
  private muted = false;
  private waitingForGesture = false;
  private readonly extension: string;

  constructor(
    private readonly folder: string,
    private readonly doc: Document = document,
  ) {
    const probe = doc.createElement('audio');
    this.extension = probe.canPlayType('audio/ogg; codecs=opus') ? 'opus' : 'mp3';
    doc.addEventListener('visibilitychange', () => this.onVisibility());
  }

  playLoop(track: string): void {
    if (!track) return;
    this.track = track;
    if (this.el) {
      this.load();
      this.start();
    } else {
      this.waitForGesture();
    }
  }

  setMute(mute: boolean): void {
    this.muted = mute;
    if (this.el) this.el.muted = mute;
  }

  isMuted(): boolean {
    return this.muted;
  }

  /** The track's address in the format this browser plays, or '' before the game asked for one. */
  source(): string {
    if (!this.track) return '';
    const path = this.track.split('/').map(encodeURIComponent).join('/');
    return new URL(`${this.folder}${path}.${this.extension}`, this.doc.baseURI).href;
  }

  private load(): void {
    const el = this.el!;
    el.muted = this.muted;
    const src = this.source();
    if (el.src !== src) el.src = src;
  }

  private start(): void {
    const el = this.el;
    if (!el || !el.paused || this.doc.visibilityState === 'hidden') return;
    el.play().catch(() => this.waitForGesture());
  }

  private waitForGesture(): void {
    if (this.waitingForGesture) return;
    this.waitingForGesture = true;
    const view = this.doc.defaultView ?? window;
    const go = () => {
      view.removeEventListener('pointerdown', go, true);
      view.removeEventListener('keydown', go, true);
      this.waitingForGesture = false;
      if (!this.el) {
        this.el = new Audio();
        this.el.loop = true;
        this.el.addEventListener('error', () => console.warn(`Thornvale: the music track "${this.track}" cannot be played.`));
      }
      this.load();
      this.start();
    };
    view.addEventListener('pointerdown', go, true);
    view.addEventListener('keydown', go, true);
  }

  private onVisibility(): void {
    const el = this.el;
    if (!el) return;
    if (this.doc.visibilityState === 'hidden') el.pause();
    else this.start();
  }
}
