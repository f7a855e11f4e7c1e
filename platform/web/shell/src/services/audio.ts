// The background music: one audio element looping a track. Browsers refuse to start sound before
// the player touched the page, so a refused start waits for the first touch or key.

export class LoopAudio {
  private el: HTMLAudioElement | null = null;
  private track = '';
  private muted = false;
  private waitingForGesture = false;

  constructor(private readonly folder: string) {}

  playLoop(track: string): void {
    if (!track) return;
    if (!this.el) {
      this.el = new Audio();
      this.el.loop = true;
      this.el.addEventListener('error', () => console.warn(`Thornvale: the music track "${this.track}" cannot be played.`));
    }
    this.el.muted = this.muted;
    if (track !== this.track) {
      this.track = track;
      const path = track.split('/').map(encodeURIComponent).join('/');
      this.el.src = new URL(`${this.folder}${path}.mp3`, document.baseURI).href;
    }
    this.start();
  }

  setMute(mute: boolean): void {
    this.muted = mute;
    if (this.el) this.el.muted = mute;
  }

  isMuted(): boolean {
    return this.muted;
  }

  private start(): void {
    const el = this.el;
    if (!el || !el.paused) return;
    el.play().catch(() => {
      if (this.waitingForGesture) return;
      this.waitingForGesture = true;
      const retry = () => {
        window.removeEventListener('pointerdown', retry, true);
        window.removeEventListener('keydown', retry, true);
        this.waitingForGesture = false;
        el.play().catch(() => undefined);
      };
      window.addEventListener('pointerdown', retry, true);
      window.addEventListener('keydown', retry, true);
    });
  }
}
