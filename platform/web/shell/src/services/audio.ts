// The background music: one audio element looping a track. Browsers refuse to start sound before
// the player touched the page, and a track is most of a first visit's download, so nothing is
// fetched until the first touch or key on the game after it asked for the music (a touch on the
// page's own layers, such as the first start's consent dialog, does not count). The music pauses
// while the page is hidden (a forgotten tab stays asleep) or the sound is off, and goes on after.
// Tracks are Opus where the browser plays it, MP3 elsewhere.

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
      if (this.muted) return;
      this.load();
      this.start();
    } else {
      this.waitForGesture();
    }
  }

  setMute(mute: boolean): void {
    this.muted = mute;
    if (!this.el) return;
    this.el.muted = mute;
    // Silent music still costs its decoding: a muted track waits where it is.
    if (mute) {
      this.el.pause();
    } else {
      this.load();
      this.start();
    }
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
    if (!el || !el.paused || this.muted || this.doc.visibilityState === 'hidden') return;
    el.play().catch(() => this.waitForGesture());
  }

  private waitForGesture(): void {
    if (this.waitingForGesture) return;
    this.waitingForGesture = true;
    const view = this.doc.defaultView ?? window;
    const go = (e: Event) => {
      if (e.target instanceof Element && e.target.closest('#overlays')) return;
      view.removeEventListener('pointerdown', go, true);
      view.removeEventListener('keydown', go, true);
      this.waitingForGesture = false;
      if (!this.el) {
        this.el = new Audio();
        this.el.loop = true;
        this.el.addEventListener('error', () => console.warn(`Thornvale: the music track "${this.track}" cannot be played.`));
      }
      // Sound off: nothing is fetched until it is on again.
      if (this.muted) return;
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
